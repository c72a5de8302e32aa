// The game in its window.

#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/base/log.h"
#include "engine/render/frame/snapshot.h"
#include "engine/scene/time.h"
#include "engine/system/application.h"
#include "platform/curl_client.h"
#include "platform/desktop.h"
#include "platform/image_file.h"
#include "platform/openal_device.h"
#include "platform/window.h"

namespace game::app {
namespace {

// Returns an empty path, which means the defaults, when there is no such file. Requiring an
// absolute path keeps a settings.xml in the working directory from being read if the folder comes
// back empty. The error code keeps the lookup from throwing, as Main calls this outside its try
// block.
std::filesystem::path PlayersSettingsFile() {
  const std::filesystem::path file = platform::ConfigFolder() / "settings.xml";
  std::error_code ignored;
  return file.is_absolute() && std::filesystem::exists(file, ignored) ? file : "";
}

/// Returns the exit status.
int Play(const GameOptions& options, const std::string& scene, bool fullscreen) {
  // Declared before the window, and so destroyed after it, because the window's focus callback
  // holds a reference to the game.
  Game game(options);
  Application::SetLinkOpener(platform::OpenUrl);
  Http::SetClient(platform::CurlClient());
  platform::Window window({.title = game.info().title,
                           .fullscreen = fullscreen,
                           .onFocus = [&game](bool hasFocus) { game.SetFocus(hasFocus); }});
  Snapshot::SetDevice({[&window] { return window.Capture(); }, platform::SavePng});
  game.SetAudioDevice(platform::OpenSoundCard());
  // Comes after the hooks and the sound device, so that the first scene finds them in place.
  game.Open(scene);
  while (!Application::isQuitting()) {
    game.Frame(window.AwaitFrame());
    window.Present();
  }
  Log("Ran {} frames and presented {}", Time::frameCount(), window.framesPresented());
  return Application::hasGivenUp() ? EXIT_FAILURE : EXIT_SUCCESS;
}

int Main(int argc, char** argv) {
  // These are the defaults; the parser writes over them through the pointers in the table below.
  GameOptions options{.seed = std::random_device()(),
                      .dataDir = platform::DataFolder(),
                      .settingsFile = PlayersSettingsFile()};
  std::string scene;
  bool fullscreen = false;
  bool verbose = false;
  const std::optional<int> status = ParseCommandLine(
      argc, argv, "Mahjong solitaire, and the games that come with it.",
      {{"--app", "NAME", "Play mahjong, basketball, archery or dots", &options.app},
       {"--fullscreen", "", "Fill the screen", &fullscreen},
       {"--scene", "NAME", "Start in this scene", &scene},
       {"--data-dir", "DIR", "Keep progress here, not in ~/.local/share/mahjong", &options.dataDir},
       {"--settings", "FILE", "Read this, not ~/.config/mahjong/settings.xml",
        &options.settingsFile},
       {"--verbose", "", "Show the whole log, not just warnings and errors", &verbose}});
  // A status here means the command line has already settled the outcome, so no game starts.
  if (status) return *status;
  if (verbose) SetLogSink(TerminalSink(LogLevel::Info));
  // Checked after parsing, since --data-dir may have supplied a folder.
  if (options.dataDir.empty()) {
    LogWarning("Neither XDG_DATA_HOME nor HOME names a folder, so progress will not be kept");
  }

  // What the game's constructor or Open throws, such as a DataError for an unknown scene, ends up
  // here as a log line and a failing exit status.
  try {
    return Play(options, scene, fullscreen);
  } catch (const std::exception& failure) {
    LogError("{}", failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace game::app

// NOLINTNEXTLINE(bugprone-exception-escape): only the logging of a failure can throw.
int main(int argc, char** argv) {
  game::app::IgnoreFileSizeSignal();
  return game::app::Main(argc, argv);
}
