// What the desktop provides besides a window: places for the player's files, and a browser.
#pragma once

#include <filesystem>
#include <string>

namespace game::platform {

/// The game's folders under the XDG base directories. They need not exist yet, and are empty paths
/// for a user without a home.
std::filesystem::path ConfigFolder();
std::filesystem::path DataFolder();

/// Passes a URL, as one argument, to the desktop's opener. A failure is a warning.
void OpenUrl(const std::string& url);

}  // namespace game::platform
