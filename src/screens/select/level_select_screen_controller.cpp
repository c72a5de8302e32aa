/*
 * Lays out the level select, decides which board it opens on and leads back to the title. OnBegin
 * finds the plane and the button controller first, because AdjustPositions places the plane and
 * TurnTo moves both the page and the key focus. OpenOnLastBoard then picks the board from the
 * level numbers that LevelManager keeps.
 */
#include "screens/select/level_select_screen_controller.h"

#include <algorithm>

#include "core/level_manager.h"
#include "core/util.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "screens/select/mahjong_level_button.h"
#include "services/ads/ad_mob_controller.h"
#include "ui/buttons/key_presses.h"
#include "ui/dialogs/generic_dialog_controller.h"
#include "ui/sections/layout.h"

namespace game::screens {
namespace {

using ui::HalfHeightOf;
using ui::SetY;

constexpr float kOpeningTurnSeconds = 0.1f;
/// Of so many visits, so many go without a banner.
constexpr int kBannerDraws = 99;
constexpr int kDrawsWithoutBanner = 29;

}  // namespace

void LevelSelectScreenController::OnBegin() {
  ScreenController::OnBegin();
  // These are static and would otherwise still report a dialog of an earlier scene as visible.
  ui::GenericDialogController::isDialogVisible = false;
  ui::GenericDialogController::currentlyVisibleDialog = nullptr;
  ui::LevelButton::cantPlayLevelDialog = cantPlayLevelDialog;
  plane_ = Find<ui::SwipingPlane>("ScrollingPlane");
  buttonController = object().Get<ui::ButtonController>();

  AdjustPositions();
  if (core::Util::isTV()) SetActiveIfPresent(Find("TV"), false);
  OpenOnLastBoard();

  services::AdMobController::HideBannerAd();
  // With draws from 1 to 99, the 29 lowest leave the banner hidden and the other 70 show it.
  if (Random().Int(1, kBannerDraws + 1) > kDrawsWithoutBanner) {
    services::AdMobController::ShowTopBannerAd();
  }
}

void LevelSelectScreenController::OnFrame() {
  ScreenController::OnFrame();
  if (Input::MenuPressed() || ui::TakeBackPress()) Scenes::Load("TitleScene");
}

void LevelSelectScreenController::HandleButtonClick(ui::GenericButton& button) {
  if (button.name() == "BackButton") Scenes::Load("TitleScene");
}

void LevelSelectScreenController::AdjustPositions() {
  ScreenController::AdjustPositions();
  MeasureSafeArea();
  Object& bottomBar = *Find("ScrollingPlaneBottomBar");
  Object& topBar = *Find("ScrollingPlaneTopBar");
  const float topBarHalfHeight = HalfHeightOf(topBar);
  const float planeHalfHeight = HalfHeightOf(plane_->object());
  SetY(bottomBar, bottomPosition.y + HalfHeightOf(bottomBar));
  SetY(topBar, topPosition.y - topBarHalfHeight);
  // With topPosition.y at 40 and half heights of 5 and 25, the top bar stands at 35 and the plane
  // at 40 - (10 + 25) = 5, so the plane's upper edge meets the bar's lower edge at 30.
  SetY(plane_->object(), topPosition.y - (2 * topBarHalfHeight + planeHalfHeight));
  Log("topBarHalfHeight={} scrollingPanelHalfHeight={}", topBarHalfHeight, planeHalfHeight);
}

// The board played last is turned to at the end, so the loop's choice stands only when that board
// has no button here. With 5 newly unlocked and 4 played last, the loop turns to 5 without its
// sequence, and the last lines turn to 4. A newlyUnlocked of -1 means there is none, and the loop
// then picks board 1.
void LevelSelectScreenController::OpenOnLastBoard() {
  const int newlyUnlocked = core::LevelManager::GetLastNewlyUnlockedLevelNumber();
  const int lastPlayed = core::LevelManager::GetLastPlayedLevelNumber();
  const std::vector<MahjongLevelButton*> boards = FindAll<MahjongLevelButton>();
  for (MahjongLevelButton* board : boards) {
    Log("levelNumber={}", board->name());
    if (newlyUnlocked == -1 && board->levelNo == 1) {
      TurnTo(*board, ui::SwipingPlane::kUsualDuration);
      break;
    }
    if (board->levelNo == newlyUnlocked) {
      if (newlyUnlocked == lastPlayed) board->PlayUnlockSequence();
      TurnTo(*board, kOpeningTurnSeconds);
      break;
    }
  }
  const auto last = std::ranges::find(boards, lastPlayed, &MahjongLevelButton::levelNo);
  if (last != boards.end()) TurnTo(**last, kOpeningTurnSeconds);
}

// The page turns even without a button controller; only the key focus needs one.
void LevelSelectScreenController::TurnTo(ui::GenericButton& board, float seconds) {
  plane_->FocusToPageNumber(plane_->GetPageNumberForObject(board.object()), seconds);
  if (!buttonController) return;
  buttonController->SetActiveButton(&board);
  // While the pointer is in use, this is where the keys will start.
  buttonController->activeButton = &board;
}

void LevelSelectScreenController::Describe(Schema<LevelSelectScreenController>& schema) {
  schema.Base<ScreenController>().Field("cantPlayLevelDialog",
                                        &LevelSelectScreenController::cantPlayLevelDialog);
}

}  // namespace game::screens
