/*
 * Lets scene data decide what a button does, by invoking stored actions or by forwarding a click
 * to listed handlers.
 */
#include "screens/wired_buttons.h"

#include "ui/canvas/ui_events.h"

namespace game::screens {

void ActionButton::DoneZoomOut() {
  RubberButton::DoneZoomOut();
  // The base call comes first: if it leads to an open dialog, the count is no longer 0 and the
  // actions are not invoked.
  if (ui::UIEvents::visibleDialogCount == 0) Invoke(onClick);
}

void ActionButton::Describe(Schema<ActionButton>& schema) {
  schema.Base<RubberButton>().Field("onClick", &ActionButton::onClick);
}

void ClickRelay::HandleButtonClick(ui::GenericButton& button) {
  for (IButtonHandler* handler : handlers) {
    if (handler) handler->HandleButtonClick(button);
  }
}

void ClickRelay::Describe(Schema<ClickRelay>& schema) {
  schema.Base<IButtonHandler>().Field("handlers", &ClickRelay::handlers);
}

}  // namespace game::screens
