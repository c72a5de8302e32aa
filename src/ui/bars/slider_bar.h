// The slider: a value that the player drags by the child "Thumb", or steps with the keys.
//
// Its origin is its left end and its collider is as wide as its travel. Every change by the player
// is sent to all objects as `messageToSend`, with the value.
#pragma once

#include <string>

#include "engine/render/camera.h"
#include "ui/bars/value_bar.h"
#include "ui/buttons/generic_button.h"

namespace game::ui {

class SliderBar : public ValueBar {
 public:
  float maxValue = 100;
  /// A clip of the object's Animation that runs from full to empty. With one, the clip is posed and
  /// the thumb moved, in place of the bar.
  std::string animationName;
  std::string messageToSend = "OnSliderValueChanged";
  /// Unless set: its own, else the last orthographic one with "GUI" in its name, else the main one.
  Handle<Camera> cam;

  void OnCreated() override;
  void OnFrame() override;

  /// Does not redraw.
  virtual void SetMaxValue(int newValue) { maxValue = newValue; }
  float GetMaxValue() const { return maxValue; }
  /// Changes the value as a short drag would, by a fraction of the whole.
  void Step(float fraction);

  static void Describe(Schema<SliderBar>& schema);

 protected:
  float fullValue() const override { return maxValue; }
  void Draw(float fraction) override;

 private:
  Handle<Camera> FindCamera() const;
  bool IsPointerOnThumb() const;
  float worldWidth() const;
  void Change(float newValue);

  bool isDragged = false;
  Handle<Object> thumb;
};

/// A slider that cannot be dragged.
class ProgressBar : public SliderBar {
 public:
  void OnFrame() override {}
};

/// Stands for a slider in a group of buttons: while it has the focus, left and right step it.
class SliderFocus : public GenericButton {
 public:
  Handle<SliderBar> slider;

  void HandleKeyDownFromNonTouch() override {}
  bool HandleTabbingLeft() override { return Step(-1); }
  bool HandleTabbingRight() override { return Step(1); }

  static void Describe(Schema<SliderFocus>& schema);

 private:
  bool Step(int sign);
};

}  // namespace game::ui
