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
/// What a sixtieth of a second leaves of the glide's speed, and what it takes back of an
/// overshoot. A frame of another length takes its own share, so that the list goes the same way
/// at any frame rate.
constexpr double kStepSeconds = 1.0 / 60;
constexpr float kGlideFraction = 0.89f;
constexpr float kSpringFraction = 1.0f / 20;
constexpr float kRestingUnitsPerSecond = 0.00001f / kStepSeconds;
/// How far a glide goes in all for each unit a second of its speed.
constexpr float kGlideUnitsPerSpeed = kStepSeconds / (1 - kGlideFraction);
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
  StartGlide(held > 0 ? (GetHitPoint().y - v3StartPos.y) / held : 0);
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
  // Each notch adds a notch's way to what is left of the glide.
  const float speed = -notches * kNotchUnits / kGlideUnitsPerSpeed;
  StartGlide((bTranslating && !springTo_ ? mousePosDiff : 0) + speed);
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

void ScrollingPlane::StartGlide(float unitsPerSecond) {
  mousePosDiff = unitsPerSecond;
  springTo_.reset();
  bTranslating = true;
}

void ScrollingPlane::Glide() {
  // What the frame leaves of a speed or an overshoot that a sixtieth of a second would leave so
  // much of.
  const double steps = Time::delta() / kStepSeconds;
  const auto left = [steps](float fraction) {
    return static_cast<float>(std::pow(fraction, steps));
  };
  const float y = object().position().y;
  if (springTo_) {
    const float overshoot = (y - *springTo_) * left(1 - kSpringFraction);
    object().Translate(kUp * (*springTo_ + overshoot - y));
    mousePosDiff = -overshoot * kSpringFraction / kStepSeconds;
  } else {
    const float kept = left(kGlideFraction);
    object().Translate(kUp * (mousePosDiff * kGlideUnitsPerSpeed * (1 - kept)));
    mousePosDiff *= kept;
  }
  bTranslating = std::abs(mousePosDiff) >= kRestingUnitsPerSecond;

  // Past an end, the list springs back from the next frame on.
  const float now = object().position().y;
  const bool wasSpringing = springTo_.has_value();
  springTo_.reset();
  if (now < v3TopPos.y) {
    springTo_ = v3TopPos.y;
  } else if (bottomBar && now > endY()) {
    if (!wasSpringing) Log("hitting bottom");
    // A list that is too short to reach the bar ends where it begins.
    springTo_ = std::max(endY(), v3TopPos.y);
  }
}

void ScrollingPlane::Describe(Schema<ScrollingPlane>& schema) {
  schema.Base<PassThroughPlane>()
      .Field("bottomBar", &ScrollingPlane::bottomBar)
      .Field("returnsToSavedPosition", &ScrollingPlane::returnsToSavedPosition);
}

}  // namespace game::ui
