// Replacing a file so that a crash or a power cut leaves either the old contents or the new, and
// taking turns at a file with other processes.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace game::inline engine {

/// Writes `contents` to a draft of its own beside the file, made anew so that no other writer
/// shares it and no link under its name is followed, and puts the draft in the file's place. Makes
/// the file's folder if need be. Throws std::system_error, with the old file still whole and no
/// draft left; in a process that ignores SIGXFSZ, a file-size limit fails it as a full disk does.
void ReplaceFile(const std::filesystem::path& file, std::string_view contents);

/// Gives the file, as it is, a second name that nothing has, which keeps it when the file is
/// replaced: by a hard link, which takes no room and cannot be made in part. False, with nothing
/// done, where the file system cannot link, or not this file. Follows no link. Throws
/// std::system_error for any other failure.
bool LinkFile(const std::filesystem::path& file, const std::filesystem::path& second);

/// Copies the file to a name that nothing has, whole or not at all. Throws std::system_error, with
/// nothing left under the new name.
void CopyFile(const std::filesystem::path& file, const std::filesystem::path& copy);

/// Removes the drafts that writes of the file left when their process ended in the middle. Only
/// for the holder of the file's lock, while no other writer can be at work.
void RemoveDrafts(const std::filesystem::path& file);

/// An advisory lock on a file, which every process that holds one for the same file waits for. It
/// is a lock file beside the file, so that it outlives the file's replacements.
class FileLock {
 public:
  /// What a wait for the lock goes by; a test drives one of its own.
  struct Clock {
    std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
    std::function<void(std::chrono::steady_clock::duration)> sleep =
        [](std::chrono::steady_clock::duration pause) { std::this_thread::sleep_for(pause); };
  };
  static Clock& clock();

  /// Takes the lock if nobody else holds it. Given `patience`, it waits while other holders take
  /// turns at saving the file, but not for one that hangs: each holder has that long to save it.
  /// Makes the file's folder if need be. Never throws: a file system that cannot lock, or a lock
  /// file that cannot be opened, leaves it neither held nor busy, and says why.
  explicit FileLock(const std::filesystem::path& file,
                    std::chrono::steady_clock::duration patience = {});
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  bool held() const { return held_; }
  /// Not held because another process holds it.
  bool busy() const { return busy_; }
  /// Why the lock cannot be had though nobody holds it; empty when it is held or busy.
  const std::string& trouble() const { return trouble_; }

 private:
  int descriptor_ = -1;
  bool held_ = false;
  bool busy_ = false;
  std::string trouble_;
};

}  // namespace game::inline engine
