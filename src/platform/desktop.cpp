/*
 * Works out the player's folders from the environment, read afresh on each call, and hands URLs to
 * SDL.
 */
#include "platform/desktop.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/base/log.h"

namespace game::platform {
namespace {

constexpr const char* kFolderName = "mahjong";

/// The XDG rules have a relative path ignored.
std::filesystem::path FolderIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : "";
}

std::filesystem::path GameFolder(const char* variable, const char* defaultUnderHome) {
  if (const auto base = FolderIn(variable); !base.empty()) return base / kFolderName;
  // With HOME at /home/player and no XDG_DATA_HOME, the data folder is
  // /home/player/.local/share/mahjong. An empty home is returned as it is, since appending to it
  // would make a relative path.
  const auto home = FolderIn("HOME");
  return home.empty() ? home : home / defaultUnderHome / kFolderName;
}

}  // namespace

std::filesystem::path ConfigFolder() { return GameFolder("XDG_CONFIG_HOME", ".config"); }
std::filesystem::path DataFolder() { return GameFolder("XDG_DATA_HOME", ".local/share"); }

void OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace game::platform
