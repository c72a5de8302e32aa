// Game: the engine, set up for one of the applications. The window and the test harness both run
// one, so they start and end alike.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/applications.h"
#include "engine/engine.h"

namespace game::app {

struct GameOptions {
  std::string app;  ///< Empty for the first application.
  std::uint64_t seed = 0;
  std::filesystem::path dataDir;       ///< Empty to store nothing.
  std::filesystem::path settingsFile;  ///< Empty for the defaults.
};

class Game {
 public:
  /// Starts without a scene. Throws DataError for an unknown application, bad settings, or a font
  /// or board that cannot be read.
  explicit Game(const GameOptions& options);
  /// Tells the components of the end, and saves.
  ~Game();

  const ApplicationInfo& info() const { return info_; }

  /// Changes to a scene now; to the application's first for an empty name. Throws DataError when
  /// there is no such scene or it is broken.
  void Open(std::string_view scene);
  void SetAudioDevice(std::unique_ptr<AudioDevice> device) {
    engine_.SetAudioDevice(std::move(device));
  }
  void Frame(double realSeconds) { engine_.Frame(realSeconds); }
  void SetFocus(bool hasFocus);

 private:
  ApplicationInfo info_;
  Engine engine_;
  bool hasFocus_ = true;
};

}  // namespace game::app
