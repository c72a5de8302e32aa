// The screen of "LevelSelectScene", where a board is chosen.
//
// It places the bars and the plane within the safe area, and opens with the page and the key focus
// on the board that was played last.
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

  Handle<ui::SwipingPlane> plane_;
};

}  // namespace game::screens
