#include "ui/sections/options_board_controller.h"

#include "core/level_manager.h"
#include "core/music_manager.h"
#include "core/scene_hand_over.h"
#include "core/sound_fx_manager.h"
#include "core/stored_volume.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "ui/bars/slider_bar.h"
#include "ui/buttons/toggle_button.h"
#include "ui/canvas/ui_events.h"

namespace game::ui {
namespace {

void ShowVolume(SliderBar* slider, float volume) {
  if (slider) slider->SetValue(RoundToInt(volume * 100));
}

}  // namespace

void OptionsBoardController::OnBegin() {
  SectionController::OnBegin();
  ShowStoredVibration();
  if (!isDuringGame) {
    SetActiveIfPresent(object().Child("RestartButton"), false);
    SetActiveIfPresent(object().Child("QuitButton"), false);
  }
  Hide();
}

void OptionsBoardController::Show() {
  if (!isVisible) ActivateButtonController();
  SectionController::Show();
  ShowStoredVolumes();
  ShowStoredVibration();
}

void OptionsBoardController::OnGameReset() {
  if (auto music = core::MusicManager::GetInstance()) {
    music->SetGlobalVolume(core::kDefaultMusicVolume);
  }
  ShowStoredVolumes();
  ShowStoredVibration();
}

void OptionsBoardController::ShowStoredVibration() {
  if (auto vibration = object().Child<ToggleButton>("Vibration/VibrationButton")) {
    vibration->SetIsOn(core::LevelManager::GetEnableVibration());
  }
}

void OptionsBoardController::ShowStoredVolumes(float unsetSound, float unsetMusic) {
  // A stored volume is only heard: storing it again would take it for this copy's own change, over
  // what another copy of the game may have stored since. One that no copy has stored yet is stored,
  // so that the options show what the screen began with.
  if (!Preferences::Has(core::kSoundVolumeKey)) {
    Preferences::Change([unsetSound] {
      if (!Preferences::Has(core::kSoundVolumeKey)) {
        Preferences::SetFloat(core::kSoundVolumeKey, unsetSound);
      }
    });
  }
  const float soundVolume = core::StoredSoundVolume(unsetSound);
  if (auto sounds = core::SoundFxManager::GetInstance()) sounds->globalVolume = soundVolume;
  ShowVolume(object().Child<SliderBar>("SoundVolume"), soundVolume);
  ShowVolume(object().Child<SliderBar>("MusicVolume"), core::StoredMusicVolume(unsetMusic));
}

void OptionsBoardController::HandleButtonClick(GenericButton& button) {
  if (UIEvents::visibleDialogCount > 0) {
    // The switch has flipped all the same, and would show a setting that was never made.
    ShowStoredVibration();
    return;
  }
  SectionController::HandleButtonClick(button);
  if (button.name() == "QuitButton") {
    if (auto music = core::MusicManager::GetInstance()) music->StopMusic();
    core::HandOverTo("TitleScene");
  } else if (button.name() == "RestartButton") {
    Scenes::Load(Scenes::current());
  } else if (button.name() == "ResetGameButton") {
    Find<UIEvents>()->ShowResetGameConfirmDialog();
  } else if (button.name() == "VibrationButton") {
    core::LevelManager::SetEnableVibration(button.object().Get<ToggleButton>()->IsOn());
  }
}

void OptionsBoardController::Describe(Schema<OptionsBoardController>& schema) {
  schema.Base<SectionController>().Field("isDuringGame", &OptionsBoardController::isDuringGame);
}

}  // namespace game::ui
