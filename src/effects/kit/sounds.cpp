/*
 * Plays a random clip on beginning, and steps a button through volume states. For the button
 * everything hangs on currentState: OnCreated loads it, ToggleSound advances it, and both hand
 * over to SetSound, which corrects it, stores it and applies its sprite and volume.
 */
#include "effects/kit/sounds.h"

#include "core/sound_fx_manager.h"
#include "engine/base/random.h"
#include "engine/system/preferences.h"

namespace game::effects::VPK {

void Types::SoundState::Describe(Schema<SoundState>& schema) {
  schema.Field("soundVolume", &SoundState::soundVolume)
      .Field("soundSprite", &SoundState::soundSprite);
}

void VPKPlaySound::OnBegin() {
  if (!audioSourceTag.empty()) core::PlaySound(Random().Pick(audioList));
}

void VPKPlaySound::Describe(Schema<VPKPlaySound>& schema) {
  schema.Field("audioList", &VPKPlaySound::audioList)
      .Field("audioSourceTag", &VPKPlaySound::audioSourceTag);
}

void VPKToggleSound::OnCreated() {
  // The state set in the scene is the fallback for when no preference is stored yet.
  currentState = Preferences::GetInt(playerPref, currentState);
  SetSound();
}

void VPKToggleSound::OnPress() {
  ClickOnSource();
  ToggleSound();
}

void VPKToggleSound::SetSound() {
  if (soundStates.empty()) return;
  // A stored index may not fit the list: 4 with three states falls back to 0. The correction
  // precedes the write, so the preference receives a valid index.
  if (currentState < 0 || currentState >= std::ssize(soundStates)) currentState = 0;
  Preferences::SetInt(playerPref, currentState);

  const Types::SoundState& state = soundStates[currentState];
  SpriteRenderer* picture = object().Get<SpriteRenderer>();
  if (picture && state.soundSprite) picture->sprite = state.soundSprite;
  if (source()) source()->volume = state.soundVolume;
}

void VPKToggleSound::ToggleSound() {
  // With three states the steps run 0, 1, 2, 0.
  currentState = currentState < std::ssize(soundStates) - 1 ? currentState + 1 : 0;
  SetSound();
}

void VPKToggleSound::StartSound() {
  if (source()) source()->Play();
}

void VPKToggleSound::Describe(Schema<VPKToggleSound>& schema) {
  schema.Base<VPKButton>()
      .Field("soundObject", &VPKToggleSound::soundObject)
      .Field("playerPref", &VPKToggleSound::playerPref)
      .Field("soundStates", &VPKToggleSound::soundStates)
      .Field("currentState", &VPKToggleSound::currentState)
      .Method("SetSound", &VPKToggleSound::SetSound)
      .Method("ToggleSound", &VPKToggleSound::ToggleSound)
      .Method("StartSound", &VPKToggleSound::StartSound);
}

}  // namespace game::effects::VPK
