/*
 * Turns pointer drags and key steps into a value between 0 and maxValue. A drag begins only on the
 * thumb, but then lasts until the pointer is released, wherever it moves. Drags and Step meet in
 * Change, which clamps the value, broadcasts it and redraws; Draw either poses a clip or leaves
 * the work to ValueBar.
 */
#include "ui/bars/slider_bar.h"

#include <algorithm>

#include "core/sound_fx_manager.h"
#include "engine/animation/animation.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "ui/canvas/ui_events.h"

namespace game::ui {
namespace {

constexpr float kReachUnits = 100;
constexpr float kKeyStepFraction = 0.1f;

}  // namespace

void SliderBar::OnCreated() {
  ValueBar::OnCreated();
  if (!cam) cam = FindCamera();
  thumb = object().Child("Thumb");
}

Handle<Camera> SliderBar::FindCamera() const {
  if (Handle<Camera> own = object().Get<Camera>()) return own;
  Handle<Camera> found = Camera::Main();
  for (Camera* camera : Camera::All()) {
    if (camera->orthographic && Contains(camera->name(), "GUI")) found = camera;
  }
  return found;
}

void SliderBar::OnFrame() {
  if (!Input::PointerHeld()) {
    // The click is a sample of the new volume; music is its own.
    if (isDragged && !Contains(name(), "Music")) core::PlayClickSound();
    isDragged = false;
    return;
  }
  // An open dialog prevents a new drag but does not end one under way. A pointer that was pressed
  // elsewhere and slides onto the thumb also starts a drag.
  isDragged = isDragged || (UIEvents::visibleDialogCount == 0 && IsPointerOnThumb());
  if (!isDragged || worldWidth() <= 0) return;
  const float fromLeftEnd = cam->ScreenToWorld(Input::pointer()).x - object().position().x;
  // With a maximum of 100 and a travel of 4, a pointer 1 from the left end gives 25. Change
  // handles positions beyond the ends.
  Change(maxValue * fromLeftEnd / worldWidth());
}

bool SliderBar::IsPointerOnThumb() const {
  const auto hit = CastRay(cam->ScreenToRay(Input::pointer()),
                           {.maxDistance = kReachUnits, .layers = object().layer});
  if (!hit) return false;
  if (Input::PointerPressed()) Log("{} hit {}", name(), hit->collider->name());
  return &hit->collider->object() == thumb;
}

float SliderBar::worldWidth() const { return object().Get<Collider>()->bounds().size.x; }

void SliderBar::Step(float fraction) { Change(value + fraction * maxValue); }

void SliderBar::Change(float newValue) {
  // With a negative maxValue this order gives 0, where std::clamp would be undefined.
  value = std::max(0.0f, std::min(newValue, maxValue));
  // Sent even when clamping leaves the value as it was.
  Broadcast(messageToSend, value);
  UpdateBar();
}

void SliderBar::Draw(float fraction) {
  if (animationName.empty()) {
    ValueBar::Draw(fraction);
    return;
  }
  const Handle<Animation> animation = object().Get<Animation>();
  // The clip starts at full, so time runs against the fraction: 0.25 of a 2-second clip is sampled
  // at 1.5 seconds.
  animation->Sample(animationName, (1 - fraction) * animation->LengthOf(animationName));
  const float scale = object().worldScale().x;
  if (thumb && scale != 0) {
    // The width is in world units and is divided by the scale to become local. A width of 4 at
    // scale 2 and fraction 0.5 gives x = 1.
    thumb->SetLocalPosition(WithX(thumb->localPosition(), worldWidth() / scale * fraction));
  }
}

void SliderBar::Describe(Schema<SliderBar>& schema) {
  schema.Base<ValueBar>()
      .Field("maxValue", &SliderBar::maxValue)
      .Field("animationName", &SliderBar::animationName)
      .Field("messageToSend", &SliderBar::messageToSend)
      .Field("cam", &SliderBar::cam);
}

bool SliderFocus::Step(int sign) {
  // One key step is a tenth of the maximum, so 10 out of 100.
  slider->Step(sign * kKeyStepFraction);
  Highlight();
  return true;
}

void SliderFocus::Describe(Schema<SliderFocus>& schema) {
  schema.Base<GenericButton>().Field("slider", &SliderFocus::slider);
}

}  // namespace game::ui
