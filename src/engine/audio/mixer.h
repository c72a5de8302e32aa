// Mixer: every sound that is under way, kept in step with the real clock and with the device.
//
// Game code plays sounds through AudioSource. Tests ask the mixer what would be heard.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace game::inline engine {

class AudioSource;

struct AudibleSound {
  std::string clip;
  float volume = 1;  ///< With the listener's volume applied.
  float pitch = 1;
  bool loop = false;
  double position = 0;  ///< Seconds into the clip.
};

class Mixer {
 public:
  /// The sounds that have started, have not ended and are not paused, oldest first.
  static std::vector<AudibleSound> Sounding();

 private:
  friend class AudioSource;
  friend class Engine;

  /// Null for silence.
  static void SetDevice(AudioDevice* device);
  /// Once a frame: ends what has run out, and passes changed settings on to the device.
  static void Update();

  static void Play(const AudioSource& source);
  static void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale);
  static void Pause(const AudioSource& source);
  static void Stop(const AudioSource& source);
  static bool IsPlaying(const AudioSource& source);
};

}  // namespace game::inline engine
