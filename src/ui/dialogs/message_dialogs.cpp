/*
 * Turns button names into outcomes for the small dialogs and fills in their text. The message,
 * yes/no and can't-play dialogs report each click through the closing message. The lost-level
 * dialog changes the scene itself and sends none.
 */
#include "ui/dialogs/message_dialogs.h"

#include "core/scene_hand_over.h"
#include "engine/scene/scenes.h"

namespace game::ui {

void MessageDialogController::HandleButtonClick(GenericButton& button) {
  Log("MessageDialogController::HandleButtonClick {}", button.name());
  // Slides out even a dialog that popped up. The flags drop before the message goes out, so its
  // receiver can open another dialog.
  if (button.name() == "OkButton") SlideToHide();
  dialogClosedFunction.Send();
}

void MessageDialogController::Show(bool shouldShow, bool shouldAdjustPosition,
                                   std::string_view text) {
  Show(shouldShow, shouldAdjustPosition);
  // On hiding, the old text stays while the dialog leaves.
  if (shouldShow) SetText(text);
}

void YesNoDialogController::HandleButtonClick(GenericButton& button) {
  // Set before the message is sent, because its receiver reads the answer. Any other button counts
  // as no.
  isYes = button.name() == "YesButton";
  MessageDialogController::HandleButtonClick(button);
}

void YesNoDialogController::Show(bool shouldShow, bool shouldAdjustPosition,
                                 std::string_view text) {
  MessageDialogController::Show(shouldShow, shouldAdjustPosition, text);
  // Clears the last answer for a new question; hiding keeps it readable.
  if (shouldShow) isYes = false;
}

void CantPlayLevelDialogController::HandleButtonClick(GenericButton& button) {
  if (button.name() == "OkButton") SlideToHide();
  GenericDialogController::HandleButtonClick(button);
}

void CantPlayLevelDialogController::Show(bool, bool, std::string_view text) {
  SlideToShow();
  SetText(text);
}

void LostLevelDialogController::HandleButtonClick(GenericButton& button) {
  Log("LostLevelDialogController HandleButtonClick");
  if (button.name() == "QuitButton") core::HandOverTo("TitleScene");
  if (button.name() == "RestartButton") Scenes::Load(Scenes::current());
}

void LostLevelDialogController::Show(bool shouldShow, bool shouldAdjustPosition,
                                     std::string_view message) {
  Show(shouldShow, shouldAdjustPosition);
  if (Text* explanation = object().Child<Text>("ExplanationText")) explanation->text = message;
}

}  // namespace game::ui
