/*
 * Draws the button and learns of a click in the same GUI call, then raises OnPressDelegate if it
 * is not empty.
 */
#include "ui/buttons/ggui_button.h"

namespace game::ui {

void GGUIButton::OnDrawGui(Gui& gui) {
  if (!(texture ? gui.Button(position, *texture) : gui.Button(position, buttonText))) return;
  Log("GGUIButton {} clicked", name());
  if (OnPressDelegate.empty()) return;
  Log("GGUIButton raises OnPressDelegate");
  OnPressDelegate.Raise();
}

void GGUIButton::Describe(Schema<GGUIButton>& schema) {
  schema.Base<Component>()
      .Field("texture", &GGUIButton::texture)
      .Field("buttonText", &GGUIButton::buttonText)
      .Field("position", &GGUIButton::position);
}

}  // namespace game::ui
