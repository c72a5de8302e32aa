// The sound device, through OpenAL Soft.
//
// A short clip is decoded once, at its first play. A long one is streamed from its file, two
// seconds ahead, so a frame may take that long before the music has to wait for it.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

namespace game::platform {

/// The machine's sound card. Without one: a warning, and null. There is one device at a time.
std::unique_ptr<AudioDevice> OpenSoundCard();

/// The same device with its output handed to the caller instead of a sound card.
class LoopbackAudioDevice : public AudioDevice {
 public:
  static constexpr int kFramesPerSecond = 44'100;

  /// Mixes the next frames, as left and right samples in turn.
  virtual std::vector<float> Render(int frames) = 0;
  /// False once nothing has sounded for a second, as a sound card then rests, until the next sound.
  virtual bool isMixing() const = 0;
};

/// Null when OpenAL cannot provide one.
std::unique_ptr<LoopbackAudioDevice> OpenLoopbackAudioDevice();

}  // namespace game::platform
