// One channel of the sound-effects player.
//
// It is busy from a play until shortly after the clip's end, in game time, or until it is stopped.
// Whatever was pending for one sound, its end or its fade, never touches the next.
#pragma once

#include "engine/audio/audio_source.h"

namespace game::core {

class PooledAudioSource : public Component {
 public:
  Handle<AudioSource> audioSource;
  bool isAvailable = true;

  /// Gives the channel an audio source, unless it has one.
  void Init();

  void Play(const AudioClip* clip, float volume = 1);
  /// Plays at the volume and pitch that the source has.
  void PlayOnly(const AudioClip* clip);
  void Loop(const AudioClip* clip, float volume);
  void Pause(bool shouldPause);
  /// Lowers the volume to nothing, then stops.
  void FadeOut();
  void Stop();
  void OnDonePlaying();

  bool IsLooping() const { return audioSource->clip && audioSource->loop; }

  static void Describe(Schema<PooledAudioSource>& schema);

 private:
  void Begin(const AudioClip* clip, bool loop);
  Routine Fade();
};

}  // namespace game::core
