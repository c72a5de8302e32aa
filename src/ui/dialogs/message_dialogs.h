// The small dialogs that say one thing or ask one question.
#pragma once

#include "ui/dialogs/generic_dialog_controller.h"

namespace game::ui {

/// "OkButton" slides it out. Every button sends the closing message.
class MessageDialogController : public GenericDialogController {
 public:
  void HandleButtonClick(GenericButton& button) override;

  using GenericDialogController::Show;
  virtual void Show(bool shouldShow, bool shouldAdjustPosition, std::string_view text);
};

/// Whoever receives the closing message reads the answer and hides the dialog.
class YesNoDialogController : public MessageDialogController {
 public:
  /// The last button was "YesButton".
  bool isYes = false;

  void HandleButtonClick(GenericButton& button) override;

  using MessageDialogController::Show;
  void Show(bool shouldShow, bool shouldAdjustPosition, std::string_view text) override;
};

/// Says why a level cannot be played yet.
class CantPlayLevelDialogController : public GenericDialogController {
 public:
  void HandleButtonClick(GenericButton& button) override;

  using GenericDialogController::Show;
  /// Always slides in.
  virtual void Show(bool shouldShow, bool shouldAdjustPosition, std::string_view text);
};

/// Offers "RestartButton" and "QuitButton" under its "ExplanationText".
class LostLevelDialogController : public GenericDialogController {
 public:
  void HandleButtonClick(GenericButton& button) override;

  using GenericDialogController::Show;
  void Show(bool shouldShow, bool shouldAdjustPosition, std::string_view message);
  void SetMessage() {}
};

}  // namespace game::ui
