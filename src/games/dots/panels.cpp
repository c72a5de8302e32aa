/*
 * Runs the result panel's animations and carries settings between the widgets and the shared
 * values behind them. `starsNumber` has to be set before the panel's animation calls FadeStars,
 * because LightStars reads it once at its start. Hide undoes both Show and LightStars, and can
 * interrupt the latter midway. The vibration toggle and the volume handlers hold no state of their
 * own.
 */
#include "games/dots/panels.h"

#include "core/music_manager.h"
#include "core/sound_fx_manager.h"
#include "engine/scene/world.h"
#include "engine/widgets/widget.h"
#include "games/dots/game_manager.h"

namespace game::dots {
namespace {

constexpr std::string_view kRunning = "Running";
constexpr double kSecondsBetweenStars = 0.5;

}  // namespace

void WinDialog::OnCreated() {
  if (!winDialogAnimator) winDialogAnimator = object().Get<Animator>();
  if (!firstStarFading) firstStarFading = Find<Animator>("FirstStarFading");
  if (!secondStarFading) secondStarFading = Find<Animator>("SecondStarFading");
  if (!thirdStarFading) thirdStarFading = Find<Animator>("ThirdStarFading");
}

// The order is the order of lighting: LightStars indexes it from 0.
std::array<Handle<Animator>, 3> WinDialog::stars() const {
  return {firstStarFading, secondStarFading, thirdStarFading};
}

void WinDialog::Show() {
  if (winDialogAnimator) winDialogAnimator->SetTrigger(kRunning);
}

void WinDialog::Hide() {
  // Must come first: a LightStars still waiting between two stars would otherwise light the next
  // one after they were cleared.
  StopRoutines();
  if (winDialogAnimator) winDialogAnimator->SetBool(kRunning, false);
  for (const Handle<Animator>& star : stars()) star->SetBool(kRunning, false);
}

Routine WinDialog::LightStars() {
  // The enum's values serve as counts. ZERO ends the routine without a sound; THREE lights stars
  // at about 0, 0.5 and 1 second, since the first one does not wait.
  const int count = static_cast<int>(starsNumber);
  for (int star = 0; star < count; ++star) {
    if (star > 0) co_await Seconds(kSecondsBetweenStars);
    core::PlaySound(starSoundEffect);
    // A lone star rings twice as loud.
    if (count == 1) core::PlaySound(starSoundEffect);
    stars()[star]->SetTrigger(kRunning);
  }
}

void WinDialog::Describe(Schema<WinDialog>& schema) {
  schema.Field("starSoundEffect", &WinDialog::starSoundEffect)
      .Field("winDialogAnimator", &WinDialog::winDialogAnimator)
      .Field("firstStarFading", &WinDialog::firstStarFading)
      .Field("secondStarFading", &WinDialog::secondStarFading)
      .Field("thirdStarFading", &WinDialog::thirdStarFading)
      .Method("FadeStars", &WinDialog::FadeStars);
}

void VibrationToggle::OnBegin() {
  // Loaded before the toggle is set, so that it shows the stored choice.
  GameManager::LoadVibration();
  object().Get<Toggle>()->isOn = GameManager::enableVibration;
}

void VibrationToggle::OnValueChanged() {
  core::PlayClickSound();
  // Copied before saving, because SaveVibration takes no argument and relies on the shared switch.
  GameManager::enableVibration = object().Get<Toggle>()->isOn;
  Log("OnValueChanged={}", LogText(GameManager::enableVibration));
  GameManager::SaveVibration();
}

void VibrationToggle::Describe(Schema<VibrationToggle>& schema) {
  schema.Method("OnValueChanged", &VibrationToggle::OnValueChanged);
}

// Turns a percentage into a fraction: 75 becomes 0.75. Nothing is clamped here, so the slider's
// range sets the limits.
void VolumeSettings::OnMusicVolumeChanged(float percent) {
  core::MusicManager::GetInstance()->SetGlobalVolume(percent / 100);
}

void VolumeSettings::OnSoundVolumeChanged(float percent) {
  core::SoundFxManager::GetInstance()->SetGlobalVolume(percent / 100);
}

void VolumeSettings::Describe(Schema<VolumeSettings>& schema) {
  schema.Method("OnMusicVolumeChanged", &VolumeSettings::OnMusicVolumeChanged)
      .Method("OnSoundVolumeChanged", &VolumeSettings::OnSoundVolumeChanged);
}

void Fanfare::OnBegin() { core::PlaySound(sound); }

void Fanfare::Describe(Schema<Fanfare>& schema) { schema.Field("sound", &Fanfare::sound); }

}  // namespace game::dots
