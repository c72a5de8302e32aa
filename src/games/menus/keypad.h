// The on-screen keypad, and the switch that shows it.
#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "ui/buttons/toggle_button.h"

namespace game::menus {

/// Keeps four pads in the bottom corners of "GUICamera"'s view, and turns the touches on them into
/// flags that hold for one frame.
class TouchControl : public Component {
 public:
  /// Each is optional. The shoot pad is put where the left one is.
  Handle<Object> guiLeft, guiRight, guiShoot, guiJump;

  bool moveLeft = false;
  bool moveRight = false;
  bool isFiring = false;
  /// A touch began on the jump pad. `doJump` is never set.
  bool doSmallJump = false;
  bool doJump = false;
  /// Holds from the end of a touch on the jump pad until the next one begins.
  bool shouldStopJump = false;
  /// In game time. A touch that is held for long moves it far into the future.
  double jumpTouchButtonStartTime = 0;

  void OnBegin() override;
  void OnFrame() override;
  void OnDeactivated() override { ClearFlags(); }

  void Show(bool shouldShow) { object().SetActive(shouldShow); }
  void ShowFireButton(bool /*shouldShow*/) {}

  static void Describe(Schema<TouchControl>& schema);

 private:
  void PlacePads();
  void ClearFlags();
  void ReadTouch(const Touch& touch);
  void ReadJump(TouchPhase phase);

  Handle<Camera> guiCamera;
  Vec2 lastScreenSize_;
};

/// Shows and hides the object "KeypadCanvas". It stores the choice, but always starts switched on.
class KeypadToggleButton : public ui::ToggleButton {
 public:
  void OnCreated() override;
  void OnBegin() override;
  void SetIsOn(bool on) override;

 private:
  Handle<Object> keypadButtons;
};

}  // namespace game::menus
