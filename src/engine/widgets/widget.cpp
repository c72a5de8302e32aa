/*
 * Runs the controls from press to action. A press sets the held flag, and a release clears it and
 * calls Click if the pointer is still on the widget; the derived classes turn that into their own
 * change and actions. The looks are worked out afresh from the current state by ShowState rather
 * than switched at each event. A slider also follows drags and arrow steps, and both go through
 * ChangeTo.
 */
#include "engine/widgets/widget.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/input/pointer_routing.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/focus.h"

namespace game::inline engine {
namespace {

constexpr float kSliderKeySteps = 20;

}  // namespace

std::optional<Vec2> Widget::screenCenter() const {
  const Collider* collider = object().Get<Collider>();
  const Camera* camera = Camera::Showing(object());
  if (!collider || !camera) return std::nullopt;
  return camera->WorldToScreen(collider->bounds().center);
}

// Compares with the object that the pointer routing finds there, so being inside the collider's
// bounds is not enough.
bool Widget::IsHitAt(Vec2 screenPoint) const { return ObjectAt(screenPoint) == &object(); }

bool Widget::CanTakeFocus() const {
  if (!interactable || !isActive()) return false;
  const std::optional<Vec2> center = screenCenter();
  return center && IsHitAt(*center);
}

void Widget::OnRelease() {
  // Read before the flag is cleared, since isHeld depends on it; Click then runs with the widget
  // already released.
  const bool clicks = isHeld() && IsHitAt(Input::pointer());
  held_ = false;
  if (clicks) Click();
}

void Widget::ShowState() {
  // Sliding off a held widget hides this look, and sliding back shows it again.
  SetActiveIfPresent(pressedLook, isHeld() && IsHitAt(Input::pointer()));
  SetActiveIfPresent(disabledLook, !interactable);
  SetActiveIfPresent(focusedLook, WidgetFocus::current() == this);
}

void Widget::Describe(Schema<Widget>& schema) {
  schema.Field("interactable", &Widget::interactable)
      .Field("focusFirst", &Widget::focusFirst)
      .Field("pressedLook", &Widget::pressedLook)
      .Field("disabledLook", &Widget::disabledLook)
      .Field("focusedLook", &Widget::focusedLook)
      .Method("SetInteractable", &Widget::SetInteractable);
}

void Button::Click() {
  Invoke(onClick, Handle<Referent>(&object()));
  clicked.Raise();
}

void Button::Describe(Schema<Button>& schema) {
  schema.Base<Widget>().Field("onClick", &Button::onClick);
}

void Toggle::Click() {
  // Flipped before the call, so that the actions get the new state.
  isOn = !isOn;
  Invoke(onChange, isOn);
}

void Toggle::ShowState() {
  Widget::ShowState();
  SetActiveIfPresent(onLook, isOn);
  SetActiveIfPresent(offLook, !isOn);
}

void Toggle::Describe(Schema<Toggle>& schema) {
  schema.Base<Widget>()
      .Field("isOn", &Toggle::isOn)
      .Field("onLook", &Toggle::onLook)
      .Field("offLook", &Toggle::offLook)
      .Field("onChange", &Toggle::onChange);
}

// The lower limit is applied last, so it wins if the two limits are crossed.
float Slider::Clamped(float value) const { return std::max(minValue, std::min(value, maxValue)); }

void Slider::ChangeTo(float value) {
  const float before = this->value();
  SetValue(value);
  // Both sides are clamped values, so pushing on against an end of the range calls nothing.
  if (value_ != before) Invoke(onChange, value_);
}

bool Slider::TakeStep(Vec2 direction) {
  if (direction.x == 0) return false;
  // One step is a twentieth of the range, 0.05 for 0 to 1. At an end the arrow still counts as
  // used, and the focus stays.
  ChangeTo(value() + direction.x * (maxValue - minValue) / kSliderKeySteps);
  return true;
}

void Slider::OnPress() {
  // Has to come first: it sets the held flag that OnPressDrag checks.
  Widget::OnPress();
  OnPressDrag();
}

void Slider::OnPressDrag() {
  const Camera* camera = Camera::Showing(object());
  if (!isHeld() || !camera || length <= 0) return;
  // The object's own depth, so that the pointer is projected onto the plane where the track lies.
  const float distance = camera->WorldToScreen(object().position()).z;
  const float x = object().ToLocal(camera->ScreenToWorld(Input::pointer(), distance)).x;
  // The track's middle is x = 0: with a length of 4, x = 1 gives 1 / 4 + 0.5 = 0.75 of the range.
  // Points past the ends are clamped in ChangeTo.
  ChangeTo(std::lerp(minValue, maxValue, x / length + 0.5f));
}

void Slider::ShowState() {
  Widget::ShowState();
  const float range = maxValue - minValue;
  const float reach = range > 0 ? length * (value() - minValue) / range : 0;
  const auto place = [this](Object& part, float fromLeft) {
    part.SetLocalPosition(WithX(part.localPosition(), fromLeft - length / 2));
  };
  if (knob) place(*knob, reach);
  if (fill && fill->sprite) {
    // Its rounded ends cannot be drawn any closer together.
    const float width = std::max(reach, fill->sprite->border.x + fill->sprite->border.z);
    // At zero the least width would still show a stub, so the fill is switched off instead.
    fill->SetEnabled(reach > 0);
    fill->size = {width, fill->size.y > 0 ? fill->size.y : fill->sprite->size.y};
    // Puts the left edge at the track's start whatever the pivot: a width of 2 with pivot 0.5 is
    // placed 1 from the left.
    place(fill->object(), width * fill->sprite->pivot.x);
  }
}

void Slider::Describe(Schema<Slider>& schema) {
  schema.Base<Widget>()
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("value", &Slider::value_)
      .Field("length", &Slider::length)
      .Field("fill", &Slider::fill)
      .Field("knob", &Slider::knob)
      .Field("onChange", &Slider::onChange);
}

}  // namespace game::inline engine
