// Engine: one run of a game, a frame at a time. Whoever owns it owns the clock and the devices.
//
// There is one at a time. It starts from, and leaves behind, the process-wide start values.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/audio/audio_device.h"

namespace game::inline engine {

class Engine {
 public:
  struct Options {
    std::uint64_t seed = 0;
    std::filesystem::path preferencesFile;  ///< Empty to store nothing.
  };

  explicit Engine(const Options& options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// For before the first scene. Without a device, sounds run their course in silence.
  void SetAudioDevice(std::unique_ptr<AudioDevice> device);

  /// Runs one frame that covers so much real time.
  void Frame(double realSeconds);
  /// Carries out a requested scene load now, as the end of a frame would.
  void FinishLoading();

  void SetFocus(bool hasFocus);
  /// Tells every component that the application is about to end, then saves.
  void AnnounceQuit();

 private:
  std::unique_ptr<AudioDevice> audioDevice_;
};

}  // namespace game::inline engine
