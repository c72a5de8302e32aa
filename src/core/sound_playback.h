// Small components that give a scene its background sounds.
#pragma once

#include <vector>

#include "core/pooled_audio_source.h"

namespace game::core {

/// Keeps a set of clips looping at full volume, until it is stopped or removed.
class LoopingSoundPlayback : public Component {
 public:
  std::vector<const AudioClip*> sounds;
  bool shouldAutostart = true;

  void OnBegin() override;
  void OnRemoved() override { Stop(); }

  void Play();
  void Stop();

  static void Describe(Schema<LoopingSoundPlayback>& schema);

 private:
  /// Whether the channel still loops the clip, which the player may have stopped in the meantime.
  bool HoldsChannel(std::size_t slot) const;

  /// The channel of each clip, while it has one.
  std::vector<Handle<PooledAudioSource>> audioSources;
};

/// Plays clips of a list at random intervals; the longer the list, the more often.
class RandomDelaySoundPlayback : public Component {
 public:
  std::vector<const AudioClip*> sounds;
  float minDelayInSeconds = 5;
  float maxDelayInSeconds = 5;
  float initialDelayInSeconds = 0;

  void OnBegin() override;

  /// Plays one now, and goes on doing so.
  void PlaySound();

  static void Describe(Schema<RandomDelaySoundPlayback>& schema);

 private:
  void PlayAfterRandomDelay();
};

/// Carries its audio source into the scene "menu" and beyond, and lets the M key mute it.
class SoundOptions : public Component {
 public:
  bool isMuted = false;

  void OnBegin() override;
  void OnFrame() override;
};

}  // namespace game::core
