/*
 * Shows how a zone ended and takes the player onward. Show clears what the last zone left, the end
 * of the counting calls ShowButtons, and a click then restarts, quits or continues. The flag
 * isCountingDone guards this order, as clicks count only between ShowButtons and Continue.
 * LevelManager::levelNo stays on the finished level until Continue raises it.
 */
#include "games/basketball/zone_end_level_dialog_controller.h"

#include "core/level_manager.h"
#include "core/scene_hand_over.h"
#include "core/sound_fx_manager.h"
#include "engine/scene/world.h"
#include "games/basketball/modes/controller_zone.h"
#include "screens/game_screen_controller.h"
#include "ui/motion/tween_effects.h"

namespace game::basketball {
namespace {

using core::LevelManager;

void PunchIn(std::initializer_list<Object*> buttons) {
  for (Object* button : buttons) {
    if (!button) continue;
    button->SetActive(true);
    if (auto punch = button->Get<ui::PunchToScale>()) punch->StartPunching(Vec3(1));
  }
}

void OfferInterstitial() {
  if (Find<screens::GameScreenController>()) ui::ScreenController::ShowInterstitial();
}

}  // namespace

void ZoneEndLevelDialogController::OnCreated() {
  restartAfterFailButton = object().Child("RestartAfterFailButton");
  quitAfterFailButton = object().Child("QuitAfterFailButton");
  EndLevelDialogController::OnCreated();
}

void ZoneEndLevelDialogController::Show(bool shouldShow, bool shouldAdjustPosition) {
  EndLevelDialogController::Show(shouldShow, shouldAdjustPosition);
  // One dialog serves all the zones of a world.
  isCountingDone = false;
  SetMessageText("");
  // PunchIn only switches buttons on, so those of an earlier loss would otherwise still show after
  // a win.
  SetActiveIfPresent(restartAfterFailButton, false);
  SetActiveIfPresent(quitAfterFailButton, false);
  SetShareIconsActive(false);
}

void ZoneEndLevelDialogController::ShowButtons() {
  isCountingDone = true;
  if (!hasWon()) {
    core::PlaySound(loseEndDingSound);
    SetMessageText(loseLevelMessage);
    PunchIn({restartAfterFailButton, quitAfterFailButton});
    if (buttonController && restartAfterFailButton) {
      buttonController->SetActiveButton(restartAfterFailButton->Get<ui::GenericButton>());
    }
    return;
  }
  // The next level is unlocked at the win and not in Continue, so a player who quits here keeps
  // it.
  LevelManager::SetUnlocked(LevelManager::levelNo + 1);
  core::PlaySound(winEndDingSound);
  SetMessageText("Level Complete");
  PunchIn({mContinueButton, restartButton, quitButton});
  SetShareIconsActive(true);
  FocusContinueButton();
}

void ZoneEndLevelDialogController::SetMessageText(std::string_view message) {
  object().Child<Text>("MessageText")->text = message;
}

void ZoneEndLevelDialogController::HandleButtonClick(ui::GenericButton& button) {
  Log("EndLevelDialogController HandleButtonClick");
  // Buttons may be clicked while the stars are still being counted, and such clicks are dropped.
  if (!isCountingDone) return;
  if (button.name() == "ContinueButton") {
    core::PlayClickSound();
    OfferInterstitial();
    button.object().SetActive(false);
    // The base class does not see this click, since Continue does all the work.
    return Continue();
  }
  // The prefix takes in the restart after a loss as well as the one after a win.
  if (button.name().starts_with("Restart")) OfferInterstitial();
  EndLevelDialogController::HandleButtonClick(button);
}

void ZoneEndLevelDialogController::Continue() {
  // Stops a second click from raising levelNo twice.
  isCountingDone = false;
  const int level = ++LevelManager::levelNo;
  Log("LevelManager.numberOfLevels={} LevelManager.levelNo={}", LevelManager::numberOfLevels,
      level);
  // With 30 levels, finishing the 30th makes this 31 and leads to the title. Zone 1 means that a
  // new world begins, which needs its own scene. Any other zone belongs to the world already
  // loaded, so the dialog slides away and play goes on.
  if (level > LevelManager::numberOfLevels) {
    core::HandOverTo("TitleScene");
  } else if (LevelManager::GetZoneNumber(level) == 1) {
    Log("Loading Level{}", level);
    core::HandOverTo(fmt::format("World{}", LevelManager::GetWorldNumber(level)));
  } else {
    SlideToHide();
    Find<ControllerZone>()->StartNextZone();
  }
}

}  // namespace game::basketball
