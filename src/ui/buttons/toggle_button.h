// The on/off buttons. Any release flips one, also while a confirmation is open, and its handler
// hears of it at once.
#pragma once

#include "ui/buttons/generic_button.h"

namespace game::ui {

class ToggleButton : public GenericButton {
 public:
  /// What shows each state: the children "On" and "Off" unless set.
  Handle<Object> onState;
  Handle<Object> offState;

  void OnCreated() override;
  void OnBegin() override;
  void OnRelease() override;
  void HandleKeyDownFromNonTouch() override { Flip(); }

  /// A handler already reads the new state.
  bool IsOn() const { return isOn; }
  virtual void SetIsOn(bool on);

  static void Describe(Schema<ToggleButton>& schema);

 private:
  void Flip();

  bool isOn = false;
};

/// The switch of the sound effects.
class SoundToggleButton : public ToggleButton {
 public:
  void OnBegin() override;
  void SetIsOn(bool on) override;
};

/// The switch of the music.
class MusicToggleButton : public ToggleButton {
 public:
  void OnBegin() override;
  void SetIsOn(bool on) override;
};

}  // namespace game::ui
