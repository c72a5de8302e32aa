/*
 * Drives the title's list of level buttons. On beginning it chooses the button to focus, hands it
 * to the scrolling plane and the button controller, and hides; each frame it toggles the header by
 * scroll distance and watches for the back key. Leaving goes through the title controller, which
 * calls Hide here once its fade delay has passed. The total score is read at creation and again by
 * UpdateButtons.
 */
#include "screens/title/level_select_board_controller.h"

#include "core/level_manager.h"
#include "core/sound_fx_manager.h"
#include "engine/input/input.h"
#include "engine/render/text.h"
#include "engine/scene/world.h"
#include "screens/title/title_boards.h"
#include "ui/buttons/key_presses.h"
#include "ui/dialogs/generic_dialog_controller.h"

namespace game::screens {
namespace {

using core::LevelManager;
using ui::GenericDialogController;

/// How far the list is scrolled before the header makes way for it.
constexpr float kHeaderSlackUnits = 0.5f;

}  // namespace

void LevelSelectBoardController::OnCreated() {
  FullScreenBoard::OnCreated();
  headerText = Find("HeaderText");
  worldScrollingPanel = Find<ui::ScrollingPlane>("WorldScrollingPlane");
  // The buttons share one process-wide handle, so a newly created board replaces the dialog that
  // an earlier one set.
  WorldButtonBase::cantPlayLevelDialog = cantPlayLevelDialog;
  ShowTotalScore();
}

void LevelSelectBoardController::OnBegin() {
  const int lastPlayed = LevelManager::GetLastPlayedLevelNumber();
  Log("lastPlayedLevelNumber={}", lastPlayed);
  // The Mahjong boards write these numbers too, and there are more boards than levels.
  for (const int level : {lastPlayed, LevelManager::GetLastNewlyUnlockedLevelNumber(), 1}) {
    // Stops at the first number that has a button. If 150 is stored but the buttons end at 100,
    // the newly unlocked level is tried next, and level 1 last.
    activeButton = ButtonOfLevel(level);
    if (activeButton) break;
  }
  if (worldScrollingPanel && activeButton) worldScrollingPanel->startsOn = &activeButton->object();
  // Set directly, so that the keys start there even if the pointer is in use until then.
  if (auto focus = object().Get<ui::ButtonController>()) focus->activeButton = activeButton;
  Hide();
}

Handle<WorldButtonBase> LevelSelectBoardController::ButtonOfLevel(int level) const {
  for (WorldButtonBase* button : object().GetAllInChildren<WorldButtonBase>()) {
    if (ParseInt(button->name()) == level) return button;
  }
  return nullptr;
}

void LevelSelectBoardController::OnFrame() {
  if (worldScrollingPanel) {
    // With the top position at y = 2, a panel at 2.4 has scrolled 0.4 and keeps the header; at 2.6
    // it has scrolled 0.6 and the header goes.
    const float scrolled =
        worldScrollingPanel->object().position().y - worldScrollingPanel->v3TopPos.y;
    SetActiveIfPresent(headerText, scrolled <= kHeaderSlackUnits);
  }
  if (!IsQuestionOpen() && (ui::TakeBackPress() || Input::MenuPressed())) GotoMainMenu();
}

void LevelSelectBoardController::HandleButtonClick(ui::GenericButton& button) {
  if (button.name() != "HomeButton") return;
  core::PlayClickSound();
  GotoMainMenu();
}

void LevelSelectBoardController::GotoMainMenu() {
  if (screenController) screenController->GotoMainMenu();
}

void LevelSelectBoardController::Hide() {
  // Left open, the dialog would keep the keys from the title.
  const GenericDialogController* dialog = GenericDialogController::currentlyVisibleDialog;
  // Compares objects, so a dialog that is not this board's own stays open.
  if (dialog && cantPlayLevelDialog == &dialog->object()) {
    GenericDialogController::DismissCurrentlyVisibleDialog();
  }
  FullScreenBoard::Hide();
}

void LevelSelectBoardController::UpdateButtons() {
  for (WorldButtonBase* button : object().GetAllInChildren<WorldButtonBase>()) button->UpdateText();
  ShowTotalScore();
}

void LevelSelectBoardController::ShowTotalScore() {
  totalScore = LevelManager::GetTotalScore();
  if (!worldScrollingPanel) return;
  Text* text = worldScrollingPanel->object().Child<Text>("Anchor1/TotalScore");
  if (!text) return;
  text->text = std::to_string(totalScore);
  // Switches the text's parent, so whatever else hangs under it also disappears while the score is
  // 0.
  text->object().parent()->SetActive(totalScore > 0);
}

void LevelSelectBoardController::Describe(Schema<LevelSelectBoardController>& schema) {
  schema.Base<FullScreenBoard>()
      .Field("cantPlayLevelDialog", &LevelSelectBoardController::cantPlayLevelDialog)
      .Method("UpdateButtons", &LevelSelectBoardController::UpdateButtons);
}

}  // namespace game::screens
