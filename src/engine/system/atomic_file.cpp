#include "engine/system/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <functional>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace game::inline engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowLastError() { throw std::system_error(errno, std::generic_category()); }

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags)
      : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0) ThrowLastError();
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

void WriteToDisk(const fs::path& path, std::string_view contents) {
  // Beyond a file-size limit a write fails, as on a full disk, instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  while (!contents.empty()) {
    const ssize_t written = write(file.descriptor(), contents.data(), contents.size());
    if (written < 0 && errno != EINTR) ThrowLastError();
    if (written > 0) contents.remove_prefix(written);
  }
  if (fsync(file.descriptor()) != 0) ThrowLastError();
}

enum class Locking { held, busy, unsupported };

/// Another copy holds a lock for as long as one write takes, and the game is not to freeze for a
/// holder that hangs: gives up a second after the lock last changed hands, which `hasMoved`, when
/// given, tells.
Locking Lock(int descriptor, FileLock::Wait wait, const std::function<bool()>& hasMoved = nullptr) {
  constexpr auto kLongestWait = std::chrono::seconds(1);
  constexpr auto kRetryInterval = std::chrono::milliseconds(5);
  auto giveUp = std::chrono::steady_clock::now() + kLongestWait;
  while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR && errno != EWOULDBLOCK) return Locking::unsupported;
    if (wait == FileLock::Wait::never) return Locking::busy;
    const auto now = std::chrono::steady_clock::now();
    if (hasMoved && hasMoved()) giveUp = now + kLongestWait;
    if (now >= giveUp) return Locking::busy;
    std::this_thread::sleep_for(kRetryInterval);
  }
  return Locking::held;
}

/// Changes each time the file is written or replaced; nothing while there is none.
std::optional<std::array<std::int64_t, 4>> VersionOf(const fs::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  return std::array<std::int64_t, 4>{static_cast<std::int64_t>(status.st_ino), status.st_size,
                                     status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

}  // namespace

void ReplaceFile(const fs::path& file, std::string_view contents) {
  const fs::path folderPath = fs::absolute(file).parent_path();
  fs::create_directories(folderPath);
  const OpenFile folder(folderPath, O_RDONLY | O_DIRECTORY);
  // The draft has one name, so that crashes leave no litter; two running copies take turns at it.
  // Some file systems can neither lock nor sync a folder, which is no reason not to save.
  Lock(folder.descriptor(), FileLock::Wait::awhile);
  const fs::path draft = fs::path(file) += ".new";
  try {
    WriteToDisk(draft, contents);
    fs::rename(draft, file);
  } catch (const std::system_error&) {
    unlink(draft.c_str());
    throw;
  }
  fsync(folder.descriptor());
}

FileLock::FileLock(const fs::path& file, Wait wait) {
  const fs::path lockFile = fs::path(file) += ".lock";
  fs::create_directories(fs::absolute(lockFile).parent_path());
  descriptor_ = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor_ < 0) ThrowLastError();
  // As with the folder above, not having it is no reason not to save.
  // A holder that saves replaces the file before it lets go, so a queue of copies saving in turn
  // is seen to move on. One that lets go without saving is not seen, and the wait ends a second
  // after the last change seen.
  auto version = VersionOf(file);
  const auto hasMoved = [&] {
    const auto before = std::exchange(version, VersionOf(file));
    return before != version;
  };
  const Locking locking = Lock(descriptor_, wait, hasMoved);
  held_ = locking == Locking::held;
  busy_ = locking == Locking::busy;
}

FileLock::~FileLock() { close(descriptor_); }

}  // namespace game::inline engine
