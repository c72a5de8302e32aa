// The screen of "LevelSelectScene", where a board is chosen.
//
// It places the bars and the plane within the safe area, opens on the page of the board that was
// played last, and keeps the key focus on the page that is showing.
#pragma once

#include "ui/planes/swiping_plane.h"
#include "ui/sections/screen_controller.h"

namespace game::screens {

class LevelSelectScreenController : public ui::ScreenController {
 public:
  /// Shown for a locked board.
  Handle<Object> cantPlayLevelDialog;

  void OnBegin() override;
  void OnFrame() override;
  void AdjustPositions() override;
  void HandleButtonClick(ui::GenericButton& button) override;

  static void Describe(Schema<LevelSelectScreenController>& schema);

 private:
  void OpenOnLastBoard();
  void TurnTo(ui::GenericButton& board, float seconds);
  void KeepFocusInView();
  void MoveFocusTo(ui::GenericButton& board);

  Handle<ui::SwipingPlane> plane_;
  int shownPageIndex_ = 0;
};

}  // namespace game::screens
