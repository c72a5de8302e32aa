/*
 * Keeps one music track going across scenes and ties it to a stored switch, a stored volume and
 * the application's focus. The switch, focus and started flags are shared by the whole process, so
 * a later copy sets the switch again before it is discarded. Starting goes through TurnOn, which
 * plays only when nothing has been started; stopping goes through StopMusic, which clears that
 * flag so that the next TurnOn can play.
 */
#include "core/music_manager.h"

#include <algorithm>

#include "core/long_lived.h"
#include "core/stored_volume.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/system/preferences.h"

namespace game::core {
namespace {

constexpr std::string_view kSwitchKey = "musicIsOn";
// A fade from full volume lasts 1 / 0.05 = 20 seconds.
constexpr float kFadePerSecond = 0.05f;

}  // namespace

void MusicManager::OnCreated() {
  const std::string stored = Preferences::GetString(kSwitchKey);
  // Anything but "false" counts as on, so music plays before a choice has been stored.
  mWasOnBeforeLosingFocus = stored != "false";
  // Scenes go on loading behind another window, and their copies must not bring the music back.
  mIsOn = mWasOnBeforeLosingFocus && hasFocus_;
  Log("MusicManager musicIsOn={}", stored);
  if (!KeepFirstInstance(mInstance, *this)) {
    Log("MusicManager Destroying new instance");
    return;
  }
  Log("MusicManager Assigning instance");
  globalVolume = StoredMusicVolume();
}

void MusicManager::OnBegin() {
  Log("MusicManager Start");
  if (mIsOn) TurnOn(true, true);
}

void MusicManager::OnAppFocus(bool hasFocus) {
  // A repeated loss of focus would record the already silenced state, and the music would not
  // return.
  if (hasFocus == hasFocus_) return;
  hasFocus_ = hasFocus;
  if (!hasFocus) mWasOnBeforeLosingFocus = mIsOn;
  TurnOn(hasFocus && mWasOnBeforeLosingFocus, false);
}

void MusicManager::TurnOn(bool shouldTurnOn, bool shouldSaveToPref) {
  Log("MusicManager::TurnOn {} mAudioHasBegin={}", LogText(shouldTurnOn), LogText(mAudioHasBegin));
  mIsOn = shouldTurnOn;
  if (shouldSaveToPref) Preferences::SetString(kSwitchKey, mIsOn ? "true" : "false");
  if (!mIsOn) {
    StopMusic();
  } else if (!mAudioHasBegin && source()) {
    mAudioHasBegin = true;
    source()->volume = globalVolume;
    source()->Play();
  }
}

const AudioClip* MusicManager::GetPlayingAudioClip() const {
  return mAudioHasBegin && source() ? source()->clip : nullptr;
}

void MusicManager::StopMusic() {
  mAudioHasBegin = false;
  if (source()) source()->Stop();
}

void MusicManager::SwapMusic(const AudioClip* clip) {
  // A fade left running would lower the new track too and, at its end, drop it.
  StopFadingOut();
  StopMusic();
  if (AudioSource* player = source()) {
    player->clip = clip;
    player->loop = true;
    player->volume = globalVolume;
  }
  TurnOn(mIsOn, false);
}

void MusicManager::SwapToDefaultMusic() {
  const AudioClip* current = source() ? source()->clip : nullptr;
  SwapMusic(defaultMusicAudioClip.empty() ? current : Random().Pick(defaultMusicAudioClip));
}

void MusicManager::SetGlobalVolume(float volume) {
  if (source()) globalVolume = source()->volume = volume;
  Preferences::SetFloat(kMusicVolumeKey, globalVolume);
}

void MusicManager::FadeOutMusic() {
  StopFadingOut();
  if (source()) StartRoutine(&MusicManager::Fade);
}

Routine MusicManager::Fade() {
  while (source()->volume > 0) {
    // The clamp lets the volume land on exactly 0, which ends the loop.
    source()->volume = std::max(source()->volume - kFadePerSecond * Time::delta(), 0.0f);
    co_await NextFrame();
  }
  StopMusic();
  source()->clip = nullptr;
}

void MusicManager::Describe(Schema<MusicManager>& schema) {
  schema.Base<Component>()
      .Field("defaultMusicAudioClip", &MusicManager::defaultMusicAudioClip)
      .Field("levelMusic", &MusicManager::levelMusic);
}

}  // namespace game::core
