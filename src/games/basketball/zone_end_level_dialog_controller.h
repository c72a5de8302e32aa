// The results of a zone: its stars, then the buttons of a won level or of a lost one.
//
// Continue plays the next zone in the same scene, loads the next world, or returns to the title
// after the last level. No score is counted.
#pragma once

#include "ui/dialogs/end_level_dialog_controller.h"

namespace game::basketball {

class ZoneEndLevelDialogController : public ui::EndLevelDialogController {
 public:
  void OnCreated() override;
  void HandleButtonClick(ui::GenericButton& button) override;

  using EndLevelDialogController::Show;
  void Show(bool shouldShow, bool shouldAdjustPosition) override;
  void OnCountingCompleted(ui::CountingText*) override { ShowButtons(); }
  void ShowButtons() override;

 private:
  void SetMessageText(std::string_view message);
  void Continue();

  Handle<Object> restartAfterFailButton;
  Handle<Object> quitAfterFailButton;
};

}  // namespace game::basketball
