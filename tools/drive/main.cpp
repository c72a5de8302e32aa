// The test harness as a program. docs/driver.md describes it.

#include <iostream>

#include "app/board_player.h"
#include "app/command_line.h"
#include "app/driver.h"
#include "engine/base/strings.h"

namespace game::app {
namespace {

// Splits at the "x", so "1024x768" resizes to 1024 by 768, while "800" or "800xwide" throws a
// HarnessError that Main logs before returning failure.
void ApplySize(Harness& harness, std::string_view size) {
  const std::vector<std::string_view> sides = Split(size, 'x');
  if (sides.size() != 2 || !ParseInt(sides[0]) || !ParseInt(sides[1])) {
    throw HarnessError(fmt::format("--size takes WxH, not \"{}\"", size));
  }
  harness.Resize(*ParseInt(sides[0]), *ParseInt(sides[1]));
}

int Main(int argc, char** argv) {
  GameOptions options;
  std::string scene;
  std::string size;
  std::string board;
  const std::optional<int> status = ParseCommandLine(
      argc, argv, "Plays the game without a window, by commands from standard input.",
      {{"--app", "NAME", "Run this application", &options.app},
       {"--scene", "NAME", "Start in this scene", &scene},
       {"--board", "FILE", "Start on the Mahjong board with this layout", &board},
       {"--seed", "N", "Seed the random source", &options.seed},
       {"--size", "WxH", "Give the window this size, not 1280x800", &size},
       {"--data-dir", "DIR", "Keep progress here; without it nothing is stored", &options.dataDir},
       {"--settings", "FILE", "Override settings from this file", &options.settingsFile}});
  // A value here means the run ends with that status, before a harness exists.
  if (status) return *status;
  SetLogSink(TerminalSink(LogLevel::Info));

  try {
    // Built inside the try block so that an exception from construction is also logged and becomes
    // a failing exit status.
    Harness harness(options);
    // Resizing comes before loading, so the scene or board starts at the requested size.
    if (!size.empty()) ApplySize(harness, size);
    // A board takes precedence: when both options are given, the scene name is ignored.
    board.empty() ? harness.Load(scene) : BoardPlayer(harness).OpenFile(board);
    const bool succeeded = Drive(harness, std::cin, std::cout);
    harness.Quit();
    // Read after Quit, so errors counted while quitting also fail a run whose commands all
    // succeeded.
    return succeeded && harness.errorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    LogError("{}", failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace game::app

int main(int argc, char** argv) {
  game::app::IgnoreFileSizeSignal();
  return game::app::Main(argc, argv);
}
