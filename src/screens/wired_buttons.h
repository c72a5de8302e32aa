// Ways for a scene to say what a button does, where no one handler knows its name.
#pragma once

#include <vector>

#include "engine/scene/action.h"
#include "ui/buttons/rubber_button.h"

namespace game::screens {

/// A pulsing button that tells its handler, and then makes the calls given in its scene.
class ActionButton : public ui::RubberButton {
 public:
  Actions onClick;

  void DoneZoomOut() override;

  static void Describe(Schema<ActionButton>& schema);
};

/// Passes each click on to several handlers, in order.
class ClickRelay : public ui::IButtonHandler {
 public:
  std::vector<Handle<IButtonHandler>> handlers;

  void HandleButtonClick(ui::GenericButton& button) override;

  static void Describe(Schema<ClickRelay>& schema);
};

}  // namespace game::screens
