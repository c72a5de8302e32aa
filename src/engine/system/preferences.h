// The player's stored values: integers, floats and strings by key.
//
// A key that is missing or holds another type reads as the default. The file is replaced
// atomically, and a change reaches it within a second of real time without being asked for.
//
// Copies of the game that run at once share the file: a write takes the file's lock and lays only
// the values that this copy changed over what the file holds, and what another copy saved is seen
// within a quarter of a second. Nothing is written without the lock while the file system can
// lock, and no frame waits for it. Of two copies that set one value within the same second the
// later write holds, unless they change it through Change.
#pragma once

#include <filesystem>
#include <functional>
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

  /// Runs `change`, which reads and sets values, on what the file holds now, and saves at once,
  /// all under the file's lock: no other copy of the game can come between its reading and its
  /// writing. For a count, or a best result, that two copies may change at the same moment. While
  /// another copy holds the lock, the change waits, and runs at the first try that has it: so
  /// `change` keeps what it needs by value. Within a change, other changes and saves run at once.
  static void Change(std::function<void()> change);

  /// Writes any change now, unless another copy holds the file's lock: then it waits for the next
  /// try. A failure is logged once, and so is its end, and leaves the old file whole.
  static void Save();

 private:
  friend class Engine;

  /// Takes the values from the file, and keeps them there from now on; until then nothing is
  /// stored. A file that cannot be read, or is no regular file, is set aside under another name,
  /// never overwritten; of a file that is not whole XML, the entries that stand whole before the
  /// fault are kept. An entry that cannot be read is named and left out, and a copy of the file as
  /// it was is set aside, once.
  static void Open(const std::filesystem::path& file);
  /// Once a frame: takes in what another copy saved, now and then, and saves when a change has
  /// waited long enough. Never waits for the lock.
  static void Update(double realSeconds);
  /// Saves for the last time, waiting for the lock while other copies take turns at it, however
  /// long a save takes on this disk, or one stalls for a few saves' time.
  static void Close();
};

}  // namespace game::inline engine
