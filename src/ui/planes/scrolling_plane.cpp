#include "ui/planes/scrolling_plane.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/system/preferences.h"

namespace game::ui {
namespace {

constexpr float kRestoreSeconds = 0.5f;
/// What a frame leaves of the glide's speed, and what it takes back of an overshoot.
constexpr float kGlideFraction = 0.89f;
constexpr float kSpringFraction = 1.0f / 20;
constexpr float kRestingUnitsPerFrame = 0.00001f;

}  // namespace

void ScrollingPlane::AdjustPositions() {
  v3TopPos = object().position();
  PassThroughPlane::OnBegin();
  if (const float saved = Preferences::GetFloat(kSavedPositionKey); saved != 0) {
    MoveTo(object(), WithY(v3TopPos, saved), {.time = kRestoreSeconds, .ease = Ease::OutBack});
  }
}

void ScrollingPlane::OnPress() {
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
  if (!bTranslating) return;
  Log("ScrollingPlane mousePosDiff={}", mousePosDiff);
  object().Translate(kUp * mousePosDiff);
  mousePosDiff *= kGlideFraction;
  bTranslating = std::abs(mousePosDiff) >= kRestingUnitsPerFrame;

  const float y = object().position().y;
  if (y < v3TopPos.y) {
    mousePosDiff = (v3TopPos.y - y) * kSpringFraction;
  } else if (bottomBar) {
    const float endY = bottomBar->position().y + object().Get<BoxCollider>()->size.y / 2;
    if (y <= endY) return;
    Log("hitting bottom");
    // A list that is too short to reach the bar ends where it begins.
    mousePosDiff = (std::max(endY, v3TopPos.y) - y) * kSpringFraction;
  }
}

void ScrollingPlane::Describe(Schema<ScrollingPlane>& schema) {
  schema.Base<PassThroughPlane>().Field("bottomBar", &ScrollingPlane::bottomBar);
}

}  // namespace game::ui
