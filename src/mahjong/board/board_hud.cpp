/*
 * Turns the board's state into what the player sees around it: paired buttons that swap, counters,
 * the clock and the dialogs. FindParts has to run first, because the Show methods use the handles
 * it stores without testing them. The state of play is passed in with each call; only a shuffle
 * button remembers something, its total.
 */
#include "mahjong/board/board_hud.h"

#include <algorithm>

#include "core/util.h"
#include "engine/scene/world.h"

namespace game::mahjong {
namespace {

std::string TimeText(int milliseconds) {
  // The division drops the part second: 61,999 ms shows as 61 s, on the running clock and in the
  // win dialog alike.
  const int wholeSeconds = milliseconds / 1000;
  return core::Util::GetTimeTextFromSeconds(wholeSeconds);
}

}  // namespace

void ShuffleButton::OnCreated() {
  RubberButton::OnCreated();
  for (Object* child : object().children()) {
    if (!Contains(child->name(), "Indicator")) continue;
    indicators.push_back(child);
    child->SetActive(false);
  }
}

void ShuffleButton::setNumberOfTotalShuffles(int total) {
  numOfTotalShuffles = total;
  setNumberOfRemainingShuffles(total);
}

// Indicators beyond the larger of the two counts are left as they are, hidden since OnCreated.
// With a total of 3 and 1 remaining, the first shows "Unused" and the next two "Used". A count
// below zero shows them all as used.
void ShuffleButton::setNumberOfRemainingShuffles(int remaining) {
  for (int i = 0; i < std::max(remaining, numOfTotalShuffles) && i < std::ssize(indicators); ++i) {
    indicators[i]->SetActive(true);
    // The objects rather than their renderers, which a dialog switches on as it appears.
    indicators[i]->Child("Unused")->SetActive(i < remaining);
    indicators[i]->Child("Used")->SetActive(i >= remaining);
  }
}

void BoardHud::FindParts() {
  mZoomInButton = Find("ZoomInButton");
  mZoomOutButton = Find("ZoomOutButton");
  mShowMovableButton = Find("ShowMovableButton");
  mHideMovableButton = Find("HideMovableButton");
  mCheatMoveButton = Find("CheatButton");
  mShuffleButton = Find<ShuffleButton>("ShuffleButton");
  mShuffleOnNoMoreMovesButton = Find<ShuffleButton>("ShuffleOnNoMoreMovesButton");
  loader = Find("LoaderMovieClip");
  tileCountText_ = Find<Text>("TileStat/Text");
  timeText_ = Find<Text>("Timer/Text");
  noMoreMovesPopup = Find<NoMoreMovesDialog>("NoMoreMovesPopupDialog");
  messagePopup = Find<ui::MessageDialogController>("MessagePopupDialog");
  zoomPopupDialog = Find<ui::MessageDialogController>("ZoomPopupDialog");
  endLevelDialogController = Find<ui::EndLevelDialogController>();
}

void BoardHud::ShowTime(int milliseconds) { timeText_->text = TimeText(milliseconds); }

void BoardHud::ShowTileCount(std::optional<int> count) {
  tileCountText_->text = count ? std::to_string(*count) : "";
}

void BoardHud::ShowShuffles(int remaining, int total) {
  for (const auto& button : {mShuffleButton, mShuffleOnNoMoreMovesButton}) {
    // The total goes first, since setting it also resets the remaining count to the total; the
    // second call then puts the true count in.
    button->setNumberOfTotalShuffles(total);
    button->setNumberOfRemainingShuffles(remaining);
  }
}

void BoardHud::ShowZoomed(bool isZoomed) {
  mZoomOutButton->SetActive(isZoomed);
  mZoomInButton->SetActive(!isZoomed);
}

void BoardHud::ShowMovableMarked(bool isMarked) {
  mHideMovableButton->SetActive(isMarked);
  mShowMovableButton->SetActive(!isMarked);
}

void BoardHud::ShowMessage(std::string_view message) {
  messagePopup->SetText(message);
  messagePopup->SlideToShow();
}

void BoardHud::ShowNoMoreMoves(bool canShuffle) {
  // With no shuffle to spend, the dialog comes without its shuffle button.
  mShuffleOnNoMoreMovesButton->SetActive(canShuffle);
  noMoreMovesPopup->SlideToShow();
}

void BoardHud::ShowWin(int milliseconds) {
  // The dialog may lack this text; the win is shown all the same.
  if (const auto time = endLevelDialogController->object().Child<Text>("TimeText")) {
    time->text = TimeText(milliseconds);
  }
  endLevelDialogController->Show(true, false);
}

}  // namespace game::mahjong
