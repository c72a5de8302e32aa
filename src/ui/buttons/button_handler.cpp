/*
 * Gives handlers that do not override the click notices a default that writes to the log and
 * nothing more.
 */
#include "ui/buttons/button_handler.h"

#include "ui/buttons/generic_button.h"

namespace game::ui {

void IButtonHandler::HandleButtonPreClick(GenericButton&) {
  Log("IButtonHandler::HandleButtonPreClick");
}

void IButtonHandler::HandleButtonClick(GenericButton& button) {
  Log("IButtonHandler::HandleButtonClick {}", button.name());
}

}  // namespace game::ui
