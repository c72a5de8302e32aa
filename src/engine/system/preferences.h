// The player's stored values: integers, floats and strings by key.
//
// A key that is missing or holds another type reads as the default. The file is replaced
// atomically, and a change reaches it within a second of real time without being asked for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::inline engine {

class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  /// The value of any type, as text.
  static std::optional<std::string> AsText(std::string_view key);
  static bool Has(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteAll();

  /// Writes any change now. A failure is logged and leaves the old file whole.
  static void Save();
};

}  // namespace game::inline engine
