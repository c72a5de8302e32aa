// AudioDevice: what turns the mixer's sounds into something that can be heard.
//
// The engine never asks it anything, so a game runs the same with any device and with none.
#pragma once

#include <cstdint>

namespace game::inline engine {

struct AudioClip;

/// Names one playing of a clip, and is never used again.
using SoundId = std::uint64_t;

struct SoundSettings {
  float volume = 1;  ///< From 0 to 1, with the listener's volume applied.
  float pitch = 1;   ///< Above 0.
  bool loop = false;
  bool paused = false;

  bool operator==(const SoundSettings&) const = default;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// Plays from the start. A sound that reaches its end is forgotten without a call to Stop.
  virtual void Start(SoundId id, const AudioClip& clip, const SoundSettings& settings) = 0;
  /// These two ignore a sound that has ended.
  virtual void Adjust(SoundId id, const SoundSettings& settings) = 0;
  virtual void Stop(SoundId id) = 0;
  /// Called once a frame.
  virtual void Update() = 0;
};

}  // namespace game::inline engine
