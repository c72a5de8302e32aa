/*
 * Plays clips on a rotating pool of channels, under a switch and a volume that are both stored.
 * Single plays are dropped while the switch is off, but a loop still takes a channel and waits
 * there paused, so that TurnOn can resume it. GetFreeAudioSource picks the channel for both;
 * picking alone does not make it busy, which happens when the channel starts its clip. The free
 * functions at the end reach the kept player and do nothing before there is one.
 */
#include "core/sound_fx_manager.h"

#include "core/long_lived.h"
#include "core/stored_volume.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"

namespace game::core {
namespace {

constexpr std::string_view kSwitchKey = "soundIsOn";
constexpr int kChannelCount = 32;
constexpr float kHighestRandomPitch = 1.65f;
// Random pitches run from 1.65 - 0.75 = 0.9 up to 1.65.
constexpr float kRandomPitchRange = 0.75f;

}  // namespace

void SoundFxManager::OnCreated() {
  mIsOn = Preferences::GetString(kSwitchKey, "true") == "true";
  Log("SoundFxManager soundIsOn={}", LogText(mIsOn));
  if (!KeepFirstInstance(mInstance, *this)) {
    Log("Destroying SoundFXManager");
    return;
  }
  if (audioSources.empty()) {
    for (int i = 0; i < kChannelCount; ++i) {
      audioSources.emplace_back(
          &CreateObject("PooledAudioSource", &object()).Add<PooledAudioSource>());
    }
  }
  for (const auto& channel : audioSources) channel->Init();
  globalVolume = StoredSoundVolume();
}

void SoundFxManager::OnBegin() {
  musicAudioSource = object().Get<AudioSource>();
  Log("SoundFxManager musicAudioSource={}", musicAudioSource ? name() : "none");
}

void SoundFxManager::Play(const AudioClip* clip) {
  if (!mIsOn || !clip) return;
  Log("Play {}", clip->name);
  // The two-argument form takes volumes literally, so the global volume itself is passed, not
  // kGlobalVolume.
  Play(clip, globalVolume);
}

void SoundFxManager::Play(const AudioClip* clip, float volume) {
  if (mIsOn && clip) GetFreeAudioSource().Play(clip, volume);
}

void SoundFxManager::Play(const AudioClip* clip, float volume, float pitch) {
  if (!mIsOn || !clip) return;
  PooledAudioSource& channel = GetFreeAudioSource();
  // Set on the source directly because PlayOnly keeps pitch and volume, while the channel's own
  // Play resets the pitch to 1.
  channel.audioSource->pitch = pitch;
  channel.audioSource->volume = Resolve(volume);
  channel.PlayOnly(clip);
}

void SoundFxManager::PlayRandomPitch(const AudioClip* clip, bool shouldRandomizePitch,
                                     float volume) {
  const float pitch =
      shouldRandomizePitch ? kHighestRandomPitch - Random().Float(0, kRandomPitchRange) : 1;
  Play(clip, volume, pitch);
}

void SoundFxManager::PlayClickSound() {
  Log("PlayClickSound");
  Play(buttonClickSound);
}

void SoundFxManager::Play(AudioSource* source, float volume) {
  if (!mIsOn || !source) return;
  source->volume = Resolve(volume);
  source->Play();
}

Handle<PooledAudioSource> SoundFxManager::Loop(const AudioClip* clip, float volume) {
  if (!clip) return nullptr;
  PooledAudioSource& channel = GetFreeAudioSource();
  channel.Loop(clip, volume);
  if (!mIsOn) channel.Pause(true);
  return &channel;
}

void SoundFxManager::Loop(AudioSource* source, float volume) {
  if (!source) return;
  source->loop = true;
  source->pitch = 1;
  source->volume = volume;
  source->Play();
}

void SoundFxManager::FadeOut(const AudioClip* clip) {
  for (const auto& channel : audioSources) {
    if (clip && channel->audioSource->clip == clip) channel->FadeOut();
  }
}

void SoundFxManager::StopAllSounds() {
  for (const auto& channel : audioSources) channel->Stop();
}

Handle<PooledAudioSource> SoundFxManager::GetAudioSourcePlaying(const AudioClip* clip) const {
  for (const auto& channel : audioSources) {
    // Stop leaves the clip on its source, so the clip alone would also match a channel that was
    // cut short.
    if (!channel->isAvailable && channel->audioSource->clip == clip) return channel;
  }
  return nullptr;
}

// Each search goes at most once round the pool. When no channel is free, the first ends where it
// began, and a loop there is passed over for the next single sound. If all 32 channels loop and
// the index is 5, the first search comes back to 5, the second starts and ends at 6, the loop on 6
// is given up, and the index is left at 7. The pool must not be empty, or at() throws.
PooledAudioSource& SoundFxManager::GetFreeAudioSource() {
  const auto current = [this]() -> PooledAudioSource& {
    return *audioSources.at(currentAudioSourceIndex);
  };
  const auto advance = [this] {
    currentAudioSourceIndex = (currentAudioSourceIndex + 1) % audioSources.size();
  };
  const auto advanceUntil = [&](auto wanted) {
    for (std::size_t i = 0; i < audioSources.size() && !wanted(); ++i) advance();
  };

  advanceUntil([&] { return current().isAvailable; });
  if (current().IsLooping()) {
    advance();
    advanceUntil([&] { return !current().IsLooping(); });
  }
  PooledAudioSource& channel = current();
  advance();
  return channel;
}

void SoundFxManager::TurnOn(bool on) {
  mIsOn = on;
  for (const auto& channel : audioSources) {
    // A stopped channel has its loop flag cleared, so turning the switch on does not revive it.
    if (channel->IsLooping()) channel->Pause(!on);
  }
  Preferences::SetString(kSwitchKey, on ? "true" : "false");
}

void SoundFxManager::SetGlobalVolume(float volume) {
  globalVolume = volume;
  Preferences::SetFloat(kSoundVolumeKey, volume);
}

void SoundFxManager::PlayMusic() {
  if (!musicAudioSource || musicAudioSource->isPlaying()) return;
  musicAudioSource->volume = globalVolume;
  musicAudioSource->Play();
}

void SoundFxManager::StopMusic() {
  if (musicAudioSource && musicAudioSource->isPlaying()) musicAudioSource->Stop();
}

void SoundFxManager::Describe(Schema<SoundFxManager>& schema) {
  schema.Base<Component>()
      .Field("ballThrowSound", &SoundFxManager::ballThrowSound)
      .Field("joystickNavSound", &SoundFxManager::joystickNavSound)
      .Field("buttonClickSound", &SoundFxManager::buttonClickSound)
      .Field("menuSlidingSound", &SoundFxManager::menuSlidingSound)
      .Field("scoreSound", &SoundFxManager::scoreSound)
      .Field("audioSources", &SoundFxManager::audioSources)
      .Method("OnSoundVolumeChanged", &SoundFxManager::OnSoundVolumeChanged);
}

void PlaySound(const AudioClip* clip) {
  if (SoundFxManager* player = SoundFxManager::GetInstance()) player->Play(clip);
}

void PlaySound(const AudioClip* SoundFxManager::*clip) {
  // The member is read only once a player is known to exist; Play ignores a clip that is unset.
  if (SoundFxManager* player = SoundFxManager::GetInstance()) player->Play(player->*clip);
}

void PlayClickSound() {
  if (SoundFxManager* player = SoundFxManager::GetInstance()) player->PlayClickSound();
}

}  // namespace game::core
