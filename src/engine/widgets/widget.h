// The controls of a canvas: ordinary objects with a collider, worked by pointer, keys or gamepad.
//
// Their actions are called for what the player does, never for a value that code sets.
#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/render/renderer.h"
#include "engine/scene/action.h"

namespace game::inline engine {

class Widget : public Component {
 public:
  bool interactable = true;
  /// The focus starts here rather than on the first widget of the tree.
  bool focusFirst = false;
  /// Each is optional, and active only while the widget is in that state.
  Handle<Object> pressedLook;
  Handle<Object> disabledLook;
  Handle<Object> focusedLook;

  void SetInteractable(bool value) { interactable = value; }

  /// The middle of its collider as a screen point; nothing without a collider or a camera.
  std::optional<Vec2> screenCenter() const;
  /// Whether it is interactable and a press in its middle would reach it.
  bool CanTakeFocus() const;

  /// What a press and release on it do, or select while it has the focus.
  virtual void Click() {}
  /// An arrow while it has the focus. Returns false to let the focus move on.
  virtual bool TakeStep(Vec2 /*direction*/) { return false; }

  void OnActivated() override { ShowState(); }
  void OnDeactivated() override { held_ = false; }
  void OnLateFrame() override { ShowState(); }
  void OnPress() override { held_ = interactable; }
  void OnRelease() override;

  static void Describe(Schema<Widget>& schema);

 protected:
  virtual void ShowState();
  /// A press that began on it has not ended yet.
  bool isHeld() const { return held_ && interactable; }

 private:
  bool IsHitAt(Vec2 screenPoint) const;

  bool held_ = false;
};

class Button : public Widget {
 public:
  /// An action without an argument of its own gets the button's object.
  Actions onClick;
  Event<> clicked;

  void Click() override;

  static void Describe(Schema<Button>& schema);
};

class Toggle : public Widget {
 public:
  bool isOn = false;
  Handle<Object> onLook;
  Handle<Object> offLook;
  /// An action without an argument of its own gets the new state.
  Actions onChange;

  void Click() override;

  static void Describe(Schema<Toggle>& schema);

 private:
  void ShowState() override;
};

/// A value along a track that is centred on the object. Without a collider it is a progress bar.
class Slider : public Widget {
 public:
  float minValue = 0;
  float maxValue = 1;
  float length = 1;  ///< Of the track, in units.
  /// Both optional. The fill is stretched from the track's left end to the value.
  Handle<SpriteRenderer> fill;
  Handle<Object> knob;
  /// An action without an argument of its own gets the new value.
  Actions onChange;

  /// Always within the range.
  float value() const { return Clamped(value_); }
  void SetValue(float value) { value_ = Clamped(value); }

  bool TakeStep(Vec2 direction) override;
  void OnPress() override;
  void OnPressDrag() override;

  static void Describe(Schema<Slider>& schema);

 private:
  void ShowState() override;
  float Clamped(float value) const;
  void ChangeTo(float value);

  float value_ = 0;
};

}  // namespace game::inline engine
