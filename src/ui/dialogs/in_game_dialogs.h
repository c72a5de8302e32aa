// The dialogs that the in-game screen opens over a running game.
#pragma once

#include "ui/dialogs/generic_dialog_controller.h"

namespace game::ui {

/// Sound and music switches, restart and quit. Every button that it knows closes it.
class OptionsDialogController : public GenericDialogController {
 public:
  void OnBegin() override;
  /// The select key never dismisses it.
  void OnFrame() override {}
  /// Resumes the game.
  void HandleButtonPreClick(GenericButton& button) override;
  void HandleButtonClick(GenericButton& button) override;

  using GenericDialogController::Show;
  void Show(bool shouldShow);

  /// These set the player and the child "SoundToggle" or "MusicToggle", and store the choice.
  void TurnOnSound(bool on);
  void TurnOnMusic(bool on);
};

/// Leaves active whichever of a help page's children "TV" and "NonTV" is meant for this device.
void SuitPageToDevice(const Object& page);

/// Shows one of its children as a page, and keeps the game paused meanwhile. "DialogBackground",
/// "CloseButton", "CloseIcon" and "OptionsButton" go with every page, and a page's "TV" and "NonTV"
/// children with the device. It closes on the back key and, after its first second, on a tap or a
/// trigger contact; a second tap always closes it.
class TutorialDialogsController : public GenericDialogController {
 public:
  void OnCreated() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnRelease() override;
  void OnTriggerEnter(Collider& other) override;
  void HandleButtonPreClick(GenericButton& button) override;
  void HandleButtonClick(GenericButton& button) override;

  using GenericDialogController::Show;
  void Show(bool shouldShow, bool shouldAdjustPosition, std::string_view pageName);
  /// Also resumes the game.
  void Hide() override;

 private:
  bool hasBeenSeen() const;

  double timeWhenShown = 0;
  int mouseClickCount = 0;
  Handle<OptionsDialogController> optionsDialog;
};

}  // namespace game::ui
