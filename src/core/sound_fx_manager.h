// The one player of sound effects: a pool of channels, a volume and a switch, kept across scenes.
//
// Every call accepts a missing clip or source, and then does nothing.
#pragma once

#include <vector>

#include "core/pooled_audio_source.h"
#include "engine/base/process_wide.h"

namespace game::core {

class SoundFxManager : public Component {
 public:
  /// As a volume, stands for `globalVolume`.
  static constexpr float kGlobalVolume = -1;

  const AudioClip* ballThrowSound = nullptr;
  const AudioClip* joystickNavSound = nullptr;
  const AudioClip* buttonClickSound = nullptr;
  const AudioClip* menuSlidingSound = nullptr;
  const AudioClip* scoreSound = nullptr;
  float globalVolume = 1;
  /// The channels; made at creation unless the scene gives some.
  std::vector<Handle<PooledAudioSource>> audioSources;

  /// Empty until a scene has brought one.
  static Handle<SoundFxManager> GetInstance() { return mInstance; }

  void OnCreated() override;
  void OnBegin() override;

  /// These play once on a channel, while the switch is on.
  void Play(const AudioClip* clip);
  /// Takes the volume as it stands, even `kGlobalVolume`.
  void Play(const AudioClip* clip, float volume);
  void Play(const AudioClip* clip, float volume, float pitch);
  void PlayRandomPitch(const AudioClip* clip, bool shouldRandomizePitch,
                       float volume = kGlobalVolume);
  void PlayClickSound();
  /// Plays a scene's own source, while the switch is on.
  void Play(AudioSource* source, float volume = kGlobalVolume);

  /// Loops on the channel that it returns, paused for as long as the switch is off.
  Handle<PooledAudioSource> Loop(const AudioClip* clip) { return Loop(clip, globalVolume); }
  Handle<PooledAudioSource> Loop(const AudioClip* clip, float volume);
  /// Loops a scene's own source, whatever the switch.
  void Loop(AudioSource* source, float volume);

  void FadeOut(const AudioClip* clip);
  void StopAllSounds();
  bool IsPlaying(const AudioClip* clip) const { return GetAudioSourcePlaying(clip) != nullptr; }
  Handle<PooledAudioSource> GetAudioSourcePlaying(const AudioClip* clip) const;
  /// The next free channel. When all are busy, the next in turn, sparing loops if it can.
  PooledAudioSource& GetFreeAudioSource();

  /// Stores the switch, and pauses or resumes the loops. Other sounds play to their end.
  virtual void TurnOn(bool on);
  bool IsOn() const { return mIsOn; }
  /// Sets and stores the volume of the sounds to come.
  void SetGlobalVolume(float volume);
  /// Follows the volume slider, without storing.
  void OnSoundVolumeChanged(float percent) { globalVolume = percent / 100; }

  /// Start and stop the audio source on the player's own object, if there is one.
  void PlayMusic();
  void StopMusic();

  static void Describe(Schema<SoundFxManager>& schema);

 private:
  float Resolve(float volume) const { return volume == kGlobalVolume ? globalVolume : volume; }

  static inline auto& mInstance = ProcessWide<Handle<SoundFxManager>>();
  std::size_t currentAudioSourceIndex = 0;
  bool mIsOn = true;
  Handle<AudioSource> musicAudioSource;
};

/// These play through the sound-effects player, if there is one.
void PlaySound(const AudioClip* clip);
/// One of the player's own clips: `PlaySound(&SoundFxManager::menuSlidingSound)`.
void PlaySound(const AudioClip* SoundFxManager::*clip);
void PlayClickSound();

}  // namespace game::core
