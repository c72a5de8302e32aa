#include "engine/system/atomic_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/base/process_wide.h"

namespace game::inline engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowLastError() { throw std::system_error(errno, std::generic_category()); }

std::string SystemMessage(int error) { return std::generic_category().message(error); }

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

std::string DraftPrefix(const fs::path& file) { return file.filename().string() + ".new-"; }

/// A file made for one write alone, under a name that nothing had: not even a link. It is removed
/// unless it is kept.
class Draft {
 public:
  explicit Draft(const fs::path& file) {
    for (int number = 0; descriptor_ < 0; ++number) {
      path_ = file.parent_path() / fmt::format("{}{}-{}", DraftPrefix(file), getpid(), number);
      descriptor_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      constexpr int kMostNames = 100;
      if (descriptor_ < 0 && (errno != EEXIST || number == kMostNames)) ThrowLastError();
    }
  }
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  ~Draft() {
    close(descriptor_);
    if (!isKept_) unlink(path_.c_str());
  }

  void Write(std::string_view contents) const {
    while (!contents.empty()) {
      const ssize_t written = write(descriptor_, contents.data(), contents.size());
      if (written < 0 && errno != EINTR) ThrowLastError();
      if (written > 0) contents.remove_prefix(written);
    }
    if (fsync(descriptor_) != 0) ThrowLastError();
  }
  void PutInPlaceOf(const fs::path& file) {
    fs::rename(path_, file);
    isKept_ = true;
  }

 private:
  fs::path path_;
  int descriptor_ = -1;
  bool isKept_ = false;
};

enum class Locking { held, busy, unsupported };

/// Another copy holds a lock for as long as one write takes: a wait gives up once `patience` has
/// passed since the lock last changed hands, which `hasMoved` tells.
Locking Lock(int descriptor, std::chrono::steady_clock::duration patience,
             const std::function<bool()>& hasMoved) {
  constexpr auto kRetryInterval = std::chrono::milliseconds(5);
  const FileLock::Clock& clock = FileLock::clock();
  auto giveUp = clock.now() + patience;
  while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return Locking::unsupported;
    if (patience <= std::chrono::steady_clock::duration()) return Locking::busy;
    const auto now = clock.now();
    if (hasMoved()) giveUp = now + patience;
    if (now >= giveUp) return Locking::busy;
    clock.sleep(kRetryInterval);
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
  Draft draft(fs::absolute(file));
  draft.Write(contents);
  draft.PutInPlaceOf(file);
  // Some file systems cannot sync a folder, which is no reason not to save.
  fsync(folder.descriptor());
}

bool LinkFile(const fs::path& file, const fs::path& second) {
  if (link(file.c_str(), second.c_str()) == 0) return true;
  if (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK || errno == EXDEV) return false;
  ThrowLastError();
}

void CopyFile(const fs::path& file, const fs::path& copy) {
  std::string contents;
  {
    const OpenFile source(file, O_RDONLY);
    std::array<char, 1 << 16> buffer{};
    while (true) {
      const ssize_t got = read(source.descriptor(), buffer.data(), buffer.size());
      if (got == 0) break;
      if (got < 0 && errno != EINTR) ThrowLastError();
      if (got > 0) contents.append(buffer.data(), got);
    }
  }
  ReplaceFile(copy, contents);
}

void RemoveDrafts(const fs::path& file) {
  const std::string prefix = DraftPrefix(file);
  std::error_code error;
  for (fs::directory_iterator entry(fs::absolute(file).parent_path(), error);
       !error && entry != fs::directory_iterator(); entry.increment(error)) {
    std::error_code ignored;
    if (entry->path().filename().string().starts_with(prefix)) fs::remove(entry->path(), ignored);
  }
}

FileLock::Clock& FileLock::clock() {
  static Clock& clock = ProcessWide<Clock>();
  return clock;
}

FileLock::FileLock(const fs::path& file, std::chrono::steady_clock::duration patience) {
  const fs::path lockFile = fs::path(file) += ".lock";
  std::error_code error;
  fs::create_directories(fs::absolute(lockFile).parent_path(), error);
  // The lock needs no writing: a lock file that another user made serves while it can be read.
  descriptor_ =
      open(lockFile.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  struct stat status {};
  if (descriptor_ < 0) {
    trouble_ = errno == ELOOP ? fmt::format("{} is a link", lockFile.string())
                              : fmt::format("{}: {}", lockFile.string(), SystemMessage(errno));
    return;
  }
  if (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
    trouble_ = fmt::format("{} is not a regular file", lockFile.string());
    return;
  }
  // A holder that saves replaces the file before it lets go, so a queue of copies saving in turn
  // is seen to move on. One that lets go without saving is not seen, and the wait ends `patience`
  // after the last change seen.
  auto version = VersionOf(file);
  const auto hasMoved = [&] {
    const auto before = std::exchange(version, VersionOf(file));
    return before != version;
  };
  const Locking locking = Lock(descriptor_, patience, hasMoved);
  held_ = locking == Locking::held;
  busy_ = locking == Locking::busy;
  if (locking == Locking::unsupported) {
    trouble_ = fmt::format("{}: {}", lockFile.string(), SystemMessage(errno));
  }
}

FileLock::~FileLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace game::inline engine
