/*
 * Ties buttons to the records in LevelManager. A LevelButton reads its level from its own name at
 * creation and then relies on the pulse of RubberButton, whose last step, DoneZoomOut, either
 * brings up the dialog for a locked level or loads the next scene. A DifficultyButton has no such
 * flow: UpdateWinRate fills in its texts whenever it is called.
 */
#include "ui/buttons/level_buttons.h"

#include <cmath>

#include "core/level_manager.h"
#include "core/sound_fx_manager.h"
#include "core/util.h"
#include "engine/render/text.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "ui/dialogs/generic_dialog_controller.h"

namespace game::ui {

using core::LevelManager;

void LevelButton::OnCreated() {
  RubberButton::OnCreated();
  unlockingSequenceParticleSystem = object().GetInChildren<ParticleSystem>();
  if (unlockingSequenceParticleSystem) {
    unlockingSequenceParticleSystem->Stop();
    unlockingSequenceParticleSystem->object().SetActive(false);
  }
  // A name that is no number gives level 0.
  levelNo = ParseInt(name()).value_or(0);
  if (Text* time = object().Child<Text>("TimeText")) {
    // Integer division drops the rest: 61900 ms become 61 s.
    const int wholeSeconds = LevelManager::GetBestTimeMiliseconds(levelNo) / 1000;
    time->text = core::Util::GetTimeTextFromSeconds(wholeSeconds);
  }
  SetActiveIfPresent(object().Child("LockIcon"), false);
  // Overwrites whatever was set before, so a lock has to be put on after creation.
  isLocked = false;
}

void LevelButton::ZoomIn() {
  RubberButton::ZoomIn();
  ShowDownState();
}

void LevelButton::DoneZoomOut() {
  // Counts finished pulses, so a button that stays locked answers 19 taps with the dialog and
  // opens at the 20th.
  const bool isGestureComplete = ++clickCount >= kUnlockGestureTaps;
  if (isLocked && !isGestureComplete) {
    Log("cantPlayLevelDialog={}", cantPlayLevelDialog ? cantPlayLevelDialog->name() : "");
    if (cantPlayLevelDialog) cantPlayLevelDialog->Get<GenericDialogController>()->Show(true, false);
    return;
  }
  LevelManager::levelNo = levelNo;
  if (isGestureComplete) {
    for (int level = 1; level <= levelNo; ++level) LevelManager::SetUnlocked(level);
  }
  Scenes::Load("TileSelectScreen");
}

// Opens only this button; the record in LevelManager is not changed here.
void LevelButton::PlayUnlockSequence() {
  SetActiveIfPresent(object().Child("LockIcon"), false);
  isLocked = false;
  core::PlaySound(unlockSound);
  if (unlockingSequenceParticleSystem) {
    unlockingSequenceParticleSystem->object().SetActive(true);
    unlockingSequenceParticleSystem->Play();
  }
}

void LevelButton::Describe(Schema<LevelButton>& schema) {
  schema.Base<RubberButton>().Field("unlockSound", &LevelButton::unlockSound);
}

void DifficultyButton::UpdateWinRate() {
  std::string& ratio = object().Child<Text>("RatioText")->text;
  std::string& percent = object().Child<Text>("PercentText")->text;
  const int played = LevelManager::GetNumberOfGamesPlayed(difficultyLevel);
  if (played <= 0) {
    ratio = percent = "";
    return;
  }
  const double wins = LevelManager::GetNumberOfWins(difficultyLevel);
  ratio = fmt::format("{} {}", played, played < 2 ? "PLAY" : "PLAYS");
  // 3 wins in 8 plays make 37.5, which lround turns into 38. The early return above keeps 0 plays
  // out of the division.
  percent = fmt::format("WIN RATE:{}%", std::lround(wins * 100 / played));
}

void DifficultyButton::Describe(Schema<DifficultyButton>& schema) {
  schema.Base<GenericButton>()
      .Field("difficultyLevel", &DifficultyButton::difficultyLevel)
      .Method("UpdateWinRate", &DifficultyButton::UpdateWinRate);
}

}  // namespace game::ui
