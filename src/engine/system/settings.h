// What differs from one installation to the next: addresses, identifiers, the kind of device.
//
// assets/settings.xml declares and explains every key, with its type and default. Asking for a key
// that it does not declare, or as another type, throws DataError.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game::inline engine {

class Settings {
 public:
  static std::string GetString(std::string_view key);
  static bool GetBool(std::string_view key);
  static int GetInt(std::string_view key);
  static float GetFloat(std::string_view key);
  static std::vector<std::string> GetList(std::string_view key);
  /// For any type: whether the value is other than empty, false or 0.
  static bool IsSet(std::string_view key);

  /// Takes the values in a player's file. Throws DataError, with the line, for an unknown key or a
  /// value that does not suit its type.
  static void Override(const std::filesystem::path& file);
  /// The same for one value, written as in a file. It lasts until the engine ends.
  static void Set(std::string_view key, std::string_view value);
};

}  // namespace game::inline engine
