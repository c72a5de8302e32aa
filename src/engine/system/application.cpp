/*
 * Keeps application-wide state and decides which links may be opened. OpenLink sends an address
 * through UrlFor, which turns a page name into a file URL, passes on an outside address with a
 * listed scheme, and returns nothing for the rest. Quitting is only a flag here, for others to ask
 * about.
 */
#include "engine/system/application.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/process_wide.h"
#include "engine/data/assets.h"
#include "engine/system/settings.h"

namespace game::inline engine {
namespace {

constexpr std::string_view kPageScheme = "page:";
constexpr std::string_view kOutsideSchemes[] = {"http://", "https://", "market://"};

auto& persistentFolder = ProcessWide<std::filesystem::path>();
auto& linkOpener = ProcessWide<LinkOpener>();
bool& quitRequested = ProcessWide<bool>(false);
bool& gaveUp = ProcessWide<bool>(false);

// Takes an unsigned char because isalnum is undefined for negative values, which a plain char can
// hold.
bool IsNameCharacter(unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; }

std::string FileUrl(const std::filesystem::path& file) {
  std::string url = "file://";
  for (const unsigned char c : file.string()) {
    const bool isPlain = IsNameCharacter(c) || c == '/' || c == '.';
    url += isPlain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return url;
}

std::optional<std::string> PageUrl(std::string_view name) {
  // With no slash or dot allowed, a name cannot lead out of the pages folder.
  if (!std::ranges::all_of(name, IsNameCharacter)) return std::nullopt;
  const std::filesystem::path file = AssetPath(fmt::format("pages/{}.html", name));
  std::error_code ignored;
  // Passing an error code makes a failed lookup count as no such page instead of throwing.
  if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
  return FileUrl(file);
}

std::optional<std::string> UrlFor(std::string_view address) {
  if (address.starts_with(kPageScheme)) return PageUrl(address.substr(kPageScheme.size()));
  const auto hasScheme = [address](std::string_view scheme) { return address.starts_with(scheme); };
  const auto isBlank = [](unsigned char c) { return c == ' ' || std::iscntrl(c); };
  if (std::ranges::none_of(kOutsideSchemes, hasScheme) || std::ranges::any_of(address, isBlank)) {
    return std::nullopt;
  }
  return std::string(address);
}

}  // namespace

std::string Application::deviceModel() { return Settings::GetString("deviceModel"); }
std::string Application::platform() { return Settings::GetString("platform"); }
std::string Application::identifier() { return Settings::GetString("applicationIdentifier"); }
std::string Application::productName() { return Settings::GetString("productName"); }
std::string_view Application::version() { return GAME_VERSION; }

const std::filesystem::path& Application::persistentDataPath() { return persistentFolder; }
std::filesystem::path Application::dataPath() { return AssetPath(""); }

void Application::Quit() { quitRequested = true; }
bool Application::isQuitting() { return quitRequested; }

void Application::GiveUp(std::string_view reason) {
  LogError("The game cannot go on: {}", reason);
  // Set before Quit, so that whoever sees the quit request can already tell that the game gave up.
  gaveUp = true;
  Quit();
}

bool Application::hasGivenUp() { return gaveUp; }

void Application::OpenLink(std::string_view address) {
  const std::optional<std::string> url = UrlFor(address);
  if (!url) {
    LogWarning("Refusing to open \"{}\": it is no web address, store address or page", address);
    return;
  }
  Log("Opening {}", *url);
  // Until an opener has been set, a link is logged and nothing more happens.
  if (linkOpener) linkOpener(*url);
}

void Application::SetPersistentDataPath(std::filesystem::path folder) {
  persistentFolder = std::move(folder);
}

void Application::SetLinkOpener(LinkOpener opener) { linkOpener = std::move(opener); }

}  // namespace game::inline engine
