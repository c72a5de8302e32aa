// The controls, texts and dialogs around the board.
#pragma once

#include <vector>

#include "engine/render/text.h"
#include "ui/buttons/rubber_button.h"
#include "ui/dialogs/end_level_dialog_controller.h"
#include "ui/dialogs/message_dialogs.h"

namespace game::mahjong {

/// Shows the shuffles that are left and spent. Its indicators are the children with "Indicator" in
/// their names, and each of those has the children "Unused" and "Used".
class ShuffleButton : public ui::RubberButton {
 public:
  void OnCreated() override;

  void setNumberOfTotalShuffles(int total);
  void setNumberOfRemainingShuffles(int remaining);

 private:
  int numOfTotalShuffles = 3;
  std::vector<Handle<Object>> indicators;
};

/// "OkButton" slides it out.
class NoMoreMovesDialog : public ui::CantPlayLevelDialogController {};

/// The scene's objects that the board drives. They are found by name, so all of them have to be
/// active when the scene loads.
class BoardHud {
 public:
  Handle<ui::MessageDialogController> messagePopup;
  Handle<ui::MessageDialogController> zoomPopupDialog;
  Handle<NoMoreMovesDialog> noMoreMovesPopup;
  Handle<Object> mCheatMoveButton;
  /// Optional. It is up until the first deal is done.
  Handle<Object> loader;

  void FindParts();

  void ShowTime(int milliseconds);
  /// Nothing for a blank.
  void ShowTileCount(std::optional<int> count);
  void ShowShuffles(int remaining, int total);
  /// Each of these leaves the one button of its pair that undoes the state.
  void ShowZoomed(bool isZoomed);
  void ShowMovableMarked(bool isMarked);

  void ShowMessage(std::string_view message);
  void ShowNoMoreMoves(bool canShuffle);
  void ShowWin(int milliseconds);

 private:
  Handle<Text> timeText_;
  Handle<Text> tileCountText_;
  Handle<Object> mZoomInButton;
  Handle<Object> mZoomOutButton;
  Handle<Object> mShowMovableButton;
  Handle<Object> mHideMovableButton;
  Handle<ShuffleButton> mShuffleButton;
  Handle<ShuffleButton> mShuffleOnNoMoreMovesButton;
  Handle<ui::EndLevelDialogController> endLevelDialogController;
};

}  // namespace game::mahjong
