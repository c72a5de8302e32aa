/*
 * Connects the buttons, the back key and the stored switches of basketball's own scenes to the
 * screen controller, which holds the game's state. GameController puts that state at StartUp, asks
 * its subtree for a start panel, and then watches each frame for Complete to open the closing
 * panel. MenuController loads the mode scenes and stores the sound and aim choices, and both
 * controllers read the aim back for their toggles.
 */
#include "games/basketball/menu_shell.h"

#include "core/sound_fx_manager.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/system/preferences.h"
#include "games/basketball/modes/mode_kit.h"
#include "ui/buttons/key_presses.h"

namespace game::basketball {
namespace {

// Sound counts as on until a choice is stored.
bool IsSoundOn() { return Preferences::GetInt("sound", 1) == 1; }
bool IsAimInverted() { return Preferences::GetInt("inverseAim") == 1; }

void ReloadWhileRIsHeld() {
  if (Input::Held(Key::R)) Scenes::Load(Scenes::current());
}

}  // namespace

void GameController::OnCreated() {
  data = this;
  if (inverseAimToggle) inverseAimToggle->isOn = IsAimInverted();
  // Has to come before the message below. A mode whose help is hidden answers it by calling
  // StartPlay at once, and setting StartUp afterwards would overwrite the state that this leaves.
  screen().gameState = State::StartUp;
  for (Object* part : object().subtree()) part->Send("ShowStartPanel");
}

void GameController::OnFrame() {
  if (gameState() == State::Complete) Complete();
  ReloadWhileRIsHeld();
}

void GameController::HandleBackKey() {
  if (gameState() == State::StartUp) {
    loadMenu();
  } else {
    // A finished game has no branch of its own and ends up here too, so what happens then is up to
    // togglePause.
    togglePause();
  }
}

void GameController::Complete() {
  screen().Complete();
  // OnFrame calls this in each frame that finds the state Complete. The active panel marks the
  // closing as done, so the sound plays once; without a panel there is no sound from here.
  if (!completePanel || completePanel->isActiveSelf()) return;
  completePanel->SetActive(true);
  core::PlaySound(screen().gameOverSound);
}

void GameController::Describe(Schema<GameController>& schema) {
  schema.Field("completePanel", &GameController::completePanel)
      .Field("inverseAimToggle", &GameController::inverseAimToggle)
      .Method("StartPlay", &GameController::StartPlay)
      .Method("togglePause", &GameController::togglePause)
      .Method("Restart", &GameController::Restart)
      .Method("loadMenu", &GameController::loadMenu)
      .Method("switchAim", &GameController::switchAim)
      .Method("ClearSavedPreferences", &GameController::ClearSavedPreferences);
}

void MenuController::OnBegin() {
  SetListenerVolume(IsSoundOn());
  if (soundToggle) soundToggle->isOn = IsSoundOn();
  if (inverseAimToggle) inverseAimToggle->isOn = IsAimInverted();
}

void MenuController::OnFrame() {
  // The panel is tested first, so a back press is taken only while the settings are open.
  if (panelSettings->isActiveSelf() && ui::TakeBackPress()) switchSettings();
  ReloadWhileRIsHeld();
}

void MenuController::StartArcadeMode() { Scenes::Load("gameArcade"); }

void MenuController::StartTimeAttackMode() { Scenes::Load("gameTimeAttack"); }

void MenuController::StartDistanceMode() { Scenes::Load("gameDistance"); }

void MenuController::switchSettings() { panelSettings->SetActive(!panelSettings->isActiveSelf()); }

void MenuController::switchSound() {
  // Stored first, because the next line reads the preference back. With nothing stored, sound is
  // on, so the first switch stores 0 and mutes the listener.
  Preferences::SetInt("sound", !IsSoundOn());
  SetListenerVolume(IsSoundOn());
}

void MenuController::switchShadow() { FlipPreference("inverseAim"); }

void MenuController::Describe(Schema<MenuController>& schema) {
  schema.Field("panelSettings", &MenuController::panelSettings)
      .Field("soundToggle", &MenuController::soundToggle)
      .Field("inverseAimToggle", &MenuController::inverseAimToggle)
      .Method("StartArcadeMode", &MenuController::StartArcadeMode)
      .Method("StartTimeAttackMode", &MenuController::StartTimeAttackMode)
      .Method("StartDistanceMode", &MenuController::StartDistanceMode)
      .Method("switchSettings", &MenuController::switchSettings)
      .Method("switchSound", &MenuController::switchSound)
      .Method("switchShadow", &MenuController::switchShadow);
}

}  // namespace game::basketball
