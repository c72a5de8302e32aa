// The title's world board: a scrolling list with a button for each level of the basketball game.
//
// It is active when its scene loads, and hides itself when it begins. It opens with the focus on
// the level to go on with, and never starts one by itself.
#pragma once

#include "engine/base/process_wide.h"
#include "screens/title/full_screen_board.h"
#include "ui/buttons/rubber_button.h"
#include "ui/planes/scrolling_plane.h"

namespace game::screens {

/// What the board knows of its buttons, each of which is named after its level's number.
class WorldButtonBase : public ui::RubberButton {
 public:
  /// Says why a level cannot be played. Without it, a tap on a locked one does nothing.
  static inline auto& cantPlayLevelDialog = ProcessWide<Handle<Object>>();

  /// Shows the level's record as it is stored now.
  virtual void UpdateText() = 0;
};

class LevelSelectBoardController : public FullScreenBoard {
 public:
  /// Handed to the buttons.
  Handle<Object> cantPlayLevelDialog;

  void OnCreated() override;
  void OnBegin() override;
  void OnFrame() override;
  void HandleButtonClick(ui::GenericButton& button) override;

  void Hide() override;
  /// Reads the records again. A hidden board stays hidden.
  void UpdateButtons();

  static void Describe(Schema<LevelSelectBoardController>& schema);

 private:
  void ShowTotalScore();
  Handle<WorldButtonBase> ButtonOfLevel(int level) const;
  void GotoMainMenu();

  Handle<Object> headerText;
  Handle<ui::ScrollingPlane> worldScrollingPanel;
  int totalScore = 0;
};

}  // namespace game::screens
