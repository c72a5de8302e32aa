/*
 * Keeps an on/off state and shows it by activating one of two objects. A release and a key from a
 * non-touch device both end in Flip, which inverts the state, runs the click handler and then
 * applies the state through the virtual SetIsOn. The sound and music switches override that to
 * pass the state to their managers, from which they also take their starting state in OnBegin.
 */
#include "ui/buttons/toggle_button.h"

#include "core/music_manager.h"
#include "core/sound_fx_manager.h"
#include "engine/scene/world.h"

namespace game::ui {

void ToggleButton::OnCreated() {
  if (!onState) onState = object().Child("On");
  if (!offState) offState = object().Child("Off");
  GenericButton::OnCreated();
}

void ToggleButton::OnBegin() {
  Log("ToggleButton::Start");
  GenericButton::OnBegin();
}

void ToggleButton::OnRelease() {
  Log("ToggleButton::OnRelease {}", name());
  EndPress();
  Flip();
  mIsClicked = IsValidClick();
  Log("mIsClicked={}", LogText(mIsClicked));
  HideDownState();
}

void ToggleButton::Flip() {
  isOn = !isOn;
  ReleasePlane();
  ClickHandler();
  // Reads isOn again after the handler, so a handler that calls SetIsOn has the last word.
  SetIsOn(isOn);
  core::PlayClickSound();
}

void ToggleButton::SetIsOn(bool on) {
  isOn = on;
  SetActiveIfPresent(onState, on);
  SetActiveIfPresent(offState, !on);
}

void ToggleButton::Describe(Schema<ToggleButton>& schema) {
  schema.Base<GenericButton>()
      .Field("onState", &ToggleButton::onState)
      .Field("offState", &ToggleButton::offState);
}

void SoundToggleButton::OnBegin() {
  ToggleButton::OnBegin();
  if (auto sounds = core::SoundFxManager::GetInstance()) SetIsOn(sounds->IsOn());
}

void SoundToggleButton::SetIsOn(bool on) {
  ToggleButton::SetIsOn(on);
  if (auto sounds = core::SoundFxManager::GetInstance()) sounds->TurnOn(on);
}

void MusicToggleButton::OnBegin() {
  ToggleButton::OnBegin();
  if (auto music = core::MusicManager::GetInstance()) SetIsOn(music->IsOn());
}

void MusicToggleButton::SetIsOn(bool on) {
  ToggleButton::SetIsOn(on);
  if (auto music = core::MusicManager::GetInstance()) music->TurnOn(on, true);
}

}  // namespace game::ui
