#include "ui/planes/scrolling_plane.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/util.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/system/preferences.h"
#include "ui/buttons/button_controller.h"

namespace game::ui {
namespace {

constexpr float kRestoreSeconds = 0.5f;
constexpr float kFollowSeconds = 0.2f;
/// An item is in view when its middle is this far from the view's top and bottom.
constexpr float kViewMarginUnits = 18;
/// What a frame leaves of the glide's speed, and what it takes back of an overshoot.
constexpr float kGlideFraction = 0.89f;
constexpr float kSpringFraction = 1.0f / 20;
constexpr float kRestingUnitsPerFrame = 0.00001f;
/// How far a notch of the mouse wheel carries the list.
constexpr float kNotchUnits = 10;

}  // namespace

void ScrollingPlane::AdjustPositions() {
  v3TopPos = object().position();
  PassThroughPlane::OnBegin();
  const float saved = returnsToSavedPosition ? Preferences::GetFloat(kSavedPositionKey) : 0;
  float y = saved != 0 ? saved : v3TopPos.y;
  if (startsOn) y = NearestYShowing(*startsOn, y);
  followed_ = startsOn;
  if (y == v3TopPos.y) return;
  MoveTo(object(), WithY(v3TopPos, y), {.time = kRestoreSeconds, .ease = Ease::OutBack});
}

float ScrollingPlane::endY() const {
  return bottomBar->position().y + object().Get<BoxCollider>()->size.y / 2;
}

float ScrollingPlane::NearestYShowing(const Object& item, float y) const {
  if (!bottomBar) return y;
  const float viewTop = v3TopPos.y + object().Get<BoxCollider>()->size.y / 2;
  const float offset = item.position().y - object().position().y;
  y = std::min(y, viewTop - kViewMarginUnits - offset);
  y = std::max(y, bottomBar->position().y + kViewMarginUnits - offset);
  return std::max(std::min(y, endY()), v3TopPos.y);
}

void ScrollingPlane::OnPress() {
  StopTweens(object());
  core::Util::SetTouchDetected(true);
  followed_ = nullptr;
  isPressed_ = true;
  bTranslating = false;
  v3StartPos = v3LastPos = GetHitPoint();
  fStartTime = Time::now();
}

void ScrollingPlane::OnPressDrag() {
  if (!isPressed_) return;
  const float y = GetHitPoint().y;
  object().Translate(kUp * (y - std::exchange(v3LastPos.y, y)));
}

void ScrollingPlane::OnRelease() {
  if (!std::exchange(isPressed_, false)) return;
  const double held = Time::now() - fStartTime;
  mousePosDiff = held > 0 ? (GetHitPoint().y - v3StartPos.y) / held * Time::delta() : 0;
  bTranslating = true;
}

void ScrollingPlane::OnFrame() {
  if (!isPressed_) TakeWheel(WheelNotches());
  if (!isPressed_ && !core::Util::IsTouchDetected()) FollowFocus();
  if (bTranslating) Glide();
}

void ScrollingPlane::TakeWheel(float notches) {
  if (notches == 0) return;
  StopTweens(object());
  core::Util::SetTouchDetected(true);
  followed_ = nullptr;
  // A glide goes its first step ÷ (1 − kGlideFraction) in all, so each notch adds a notch's way.
  const float step = -notches * kNotchUnits * (1 - kGlideFraction);
  mousePosDiff = (bTranslating ? mousePosDiff : 0) + step;
  bTranslating = true;
}

void ScrollingPlane::FollowFocus() {
  const ButtonController* group = ButtonController::InCharge();
  if (!group || !group->activeButton) return;
  Object& focused = group->activeButton->object();
  if (std::exchange(followed_, &focused) == &focused || !LiesIn(focused, object())) return;
  bTranslating = false;
  MoveTo(object(), Axes{.y = NearestYShowing(focused, object().position().y)},
         {.time = kFollowSeconds, .ease = Ease::OutQuad});
}

void ScrollingPlane::Glide() {
  Log("ScrollingPlane mousePosDiff={}", mousePosDiff);
  object().Translate(kUp * mousePosDiff);
  mousePosDiff *= kGlideFraction;
  bTranslating = std::abs(mousePosDiff) >= kRestingUnitsPerFrame;

  const float y = object().position().y;
  if (y < v3TopPos.y) {
    mousePosDiff = (v3TopPos.y - y) * kSpringFraction;
  } else if (bottomBar) {
    if (y <= endY()) return;
    Log("hitting bottom");
    // A list that is too short to reach the bar ends where it begins.
    mousePosDiff = (std::max(endY(), v3TopPos.y) - y) * kSpringFraction;
  }
}

void ScrollingPlane::Describe(Schema<ScrollingPlane>& schema) {
  schema.Base<PassThroughPlane>()
      .Field("bottomBar", &ScrollingPlane::bottomBar)
      .Field("returnsToSavedPosition", &ScrollingPlane::returnsToSavedPosition);
}

}  // namespace game::ui
