// GGUIButton: a button of the immediate-mode GUI, there for as long as the component is enabled.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "engine/widgets/gui.h"

namespace game::ui {

class GGUIButton : public Component, public GuiClient {
 public:
  Event<> OnPressDelegate;
  /// Shown instead of the text.
  const Sprite* texture = nullptr;
  std::string buttonText = "ButtonText";
  /// In pixels from the top left.
  Rect position;

  void OnDrawGui(Gui& gui) override;

  static void Describe(Schema<GGUIButton>& schema);
};

}  // namespace game::ui
