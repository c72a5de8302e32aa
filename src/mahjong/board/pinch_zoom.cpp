/*
 * Turns touches into changes of two objects: the pivot's scale holds the zoom, the container's
 * position the pan. One finger pans or double-taps; two fingers change the zoom by a fixed step
 * per frame, and the result is settled when one of them lifts. OnBegin makes the pivot, so it has
 * to run before the zoom is read.
 */
#include "mahjong/board/pinch_zoom.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/system/screen.h"

namespace game::mahjong {
namespace {

constexpr float kPanUnitsPerPixel = 0.1f;
constexpr float kGlideSeconds = 0.5f;

// Mirrors the resting place through the origin in x and y only: (3, -2, 5) gives (-3, 2, 5).
Vec3 PivotPlaceFor(Vec3 container) { return {-container.x, -container.y, container.z}; }

bool HasMoved(const Touch& touch) { return touch.phase == TouchPhase::Moved; }

bool HasEnded(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

}  // namespace

void PinchZoom::OnBegin() {
  originalPos = object().position();
  parentObject = &CreateObject("ParentObject", object().parent());
  parentObject->SetPosition(PivotPlaceFor(originalPos));
  object().SetParent(parentObject);
}

void PinchZoom::OnFrame() {
  if (const auto touches = Input::touches(); touches.size() == 1) {
    const Touch& touch = touches[0];
    if (Input::PointerHeld() && HasMoved(touch) && currentZoom() > MIN_SCALE) {
      if (currentZoom() != 1) PanTo(object().position() + Vec3(touch.delta * kPanUnitsPerPixel, 0));
    } else if (touch.phase == TouchPhase::Began && touch.tapCount == 2) {
      unzoom();
      NormalSizeWanted.Raise();
    }
  }
  checkForMultiTouch();
}

void PinchZoom::checkForMultiTouch() {
  const auto touches = Input::touches();
  if (touches.size() != 2) return;
  if (std::ranges::all_of(touches, HasMoved)) {
    Pinch(touches[0], touches[1]);
  } else if (std::ranges::any_of(touches, HasEnded)) {
    EndPinch();
  }
}

void PinchZoom::Pinch(const Touch& first, const Touch& second) {
  const float apart = glm::distance(first.position, second.position);
  const float before = glm::distance(first.position - first.delta, second.position - second.delta);
  // Only the sign of the change in distance counts: from zoom 1 a spreading frame gives 1.07 and a
  // closing one 0.93, however fast the fingers move. At a limit the clamp returns the current
  // zoom, and the pinch changes nothing.
  const float scale =
      std::clamp(currentZoom() + glm::sign(apart - before) * scale_factor, MIN_SCALE, MAXSCALE);
  if (scale == currentZoom()) return;
  const Vec3 midPoint = Camera::Main()->ScreenToWorld((first.position + second.position) / 2.0f);
  scaleFromPosition(scale, WithZ(midPoint, 0));
}

void PinchZoom::EndPinch() {
  // A pinch that ends below normal size snaps back at once, without a glide. Above it, panning to
  // the present place just applies the limits of the new zoom.
  if (currentZoom() < 1) {
    parentObject->SetLocalScale(Vec3(1));
    parentObject->SetPosition(PivotPlaceFor(originalPos));
    object().SetPosition(originalPos);
    NormalSizeWanted.Raise();
  } else if (currentZoom() != 1) {
    Enlarged.Raise();
    PanTo(object().position());
  }
}

void PinchZoom::PanTo(Vec3 position) {
  const Vec2 halfScreen = Camera::Main()->ScreenToWorld(Screen::size());
  // If the half screen is 10 by 6 units, zoom 1.5 allows 5 by 3 either way. Zoom 1 or less allows
  // none, which pins the container to x and y 0.
  const Vec2 limit = halfScreen * std::max(currentZoom() - 1, 0.0f);
  object().SetPosition(Vec3(glm::clamp(Vec2(position), -limit, limit), position.z));
}

// The pivot moves under the board, which stays where it is and then grows about the new point.
void PinchZoom::scaleFromPosition(float scale, Vec3 fromPos) {
  const Vec3 position = object().position();
  parentObject->SetPosition(fromPos);
  // Moving the pivot carried its child along. The container has to be put back before the scale
  // changes, or it would grow from the wrong place.
  object().SetPosition(position);
  parentObject->SetLocalScale({scale, scale, 1});
}

void PinchZoom::scaleFromPositionWithTween(float scale) {
  if (!parentObject) return;
  // A glide still under way would otherwise go on writing the same scale and position as the new
  // one.
  StopTweens(object());
  StopTweens(*parentObject);
  ScaleTo(*parentObject, Vec3(scale, scale, 1), {.time = kGlideSeconds, .ease = Ease::Linear});
  MoveTo(object(), originalPos, {.time = kGlideSeconds});
}

}  // namespace game::mahjong
