// The running application: what it is, where it runs, and what it may ask of the system.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace game::inline engine {

/// Hands a checked URL to the system's browser or store.
using LinkOpener = std::function<void(const std::string& url)>;

class Application {
 public:
  /// These four come from the settings.
  static std::string deviceModel();
  static std::string platform();
  static std::string identifier();
  static std::string productName();
  static std::string_view version();

  /// The folder of the player's files; empty when nothing is stored.
  static const std::filesystem::path& persistentDataPath();
  /// The folder of the shipped assets.
  static std::filesystem::path dataPath();

  /// Ends the application, with its state saved, once this frame is over.
  static void Quit();
  static bool isQuitting();
  /// Quits because it cannot go on, which the program's exit status will show.
  static void GiveUp(std::string_view reason);
  static bool hasGivenUp();

  /// Opens an http, https or market address outside the game, or "page:NAME", which is the shipped
  /// file pages/NAME.html. Anything else is refused with a warning.
  static void OpenLink(std::string_view address);

  /// For whoever runs the engine.
  static void SetPersistentDataPath(std::filesystem::path folder);
  static void SetLinkOpener(LinkOpener opener);
};

}  // namespace game::inline engine
