// ActionButton: a pulsing button that makes the calls given in its scene, and needs no handler.
#pragma once

#include "engine/scene/action.h"
#include "ui/buttons/rubber_button.h"
#include "ui/canvas/ui_events.h"

namespace game::screens {

class ActionButton : public ui::RubberButton {
 public:
  Actions onClick;

  void DoneZoomOut() override {
    HideDownState();
    if (ui::UIEvents::visibleDialogCount == 0) Invoke(onClick);
  }

  static void Describe(Schema<ActionButton>& schema) {
    schema.Base<RubberButton>().Field("onClick", &ActionButton::onClick);
  }
};

}  // namespace game::screens
