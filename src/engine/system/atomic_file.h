// Replacing a file so that a crash or a power cut leaves either the old contents or the new, and
// taking turns at a file with other processes.
#pragma once

#include <filesystem>
#include <string_view>

namespace game::inline engine {

/// Makes the file's folder if need be. Throws std::system_error, with the old file still whole;
/// a file-size limit fails it as a full disk does.
void ReplaceFile(const std::filesystem::path& file, std::string_view contents);

/// An advisory lock on a file, which every process that holds one for the same file waits for. It
/// is a lock file beside the file, so that it outlives the file's replacements.
class FileLock {
 public:
  enum class Wait { awhile, never };

  /// Waits for the lock, unless told `Wait::never`, but not for ever: while other holders take
  /// turns at saving the file each has a second, so a queue of them is waited out and one that
  /// hangs is not. A file system that cannot lock leaves it not held too. Makes the file's folder
  /// if need be; throws std::system_error.
  explicit FileLock(const std::filesystem::path& file, Wait wait = Wait::awhile);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  bool held() const { return held_; }
  /// Not held because another process holds it.
  bool busy() const { return busy_; }

 private:
  int descriptor_;
  bool held_ = false;
  bool busy_ = false;
};

}  // namespace game::inline engine
