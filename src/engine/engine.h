// Engine: one run of a game, a frame at a time. Whoever owns it owns the clock and the devices.
//
// There is one at a time. It starts from, and leaves behind, the process-wide start values.
#pragma once

#include <cstdint>

namespace game::inline engine {

class Engine {
 public:
  struct Options {
    std::uint64_t seed = 0;
  };

  explicit Engine(const Options& options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Runs one frame that covers so much real time.
  void Frame(double realSeconds);
  /// Carries out a requested scene load now, as the end of a frame would.
  void FinishLoading();

  void SetFocus(bool hasFocus);
  /// Tells every component that the application is about to end.
  void AnnounceQuit();
};

}  // namespace game::inline engine
