// The choice of a card set, from a list between two bars.
#pragma once

#include <string>

#include "ui/buttons/rubber_button.h"
#include "ui/sections/screen_controller.h"

namespace game::menus {

/// Lays out "ScrollingPlane" and its bars, so it has to begin before the plane does. The list's
/// "RandomToggle" shows the stored choice of dealing, and does not change it.
class CardSetSelectScreenController : public ui::ScreenController {
 public:
  Handle<Object> cantPlayLevelDialog;

  void OnBegin() override;
  void OnFrame() override;
  void HandleButtonClick(ui::GenericButton& button) override;

  static void Describe(Schema<CardSetSelectScreenController>& schema);

 private:
  void LayOut(Object& list);
};

/// Named after its card set.
class CardSetButton : public ui::RubberButton {
 public:
  /// The card game's board. While it is empty, the loading screen opens its first scene.
  std::string boardSceneName;

  void OnBegin() override;
  void DoneZoomOut() override;

  void Select();
  void Unselect();

  static void Describe(Schema<CardSetButton>& schema);

 private:
  Handle<Object> selectedStateLayer;
};

}  // namespace game::menus
