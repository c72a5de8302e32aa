/*
 * Finds assets relative to the running program and reads files up to a size set by their FileKind.
 * ReadFile opens an OpenedFile, whose constructor refuses a wrong type or size before any content
 * is read; ReadAll then checks the limit again, as the file may have grown. Only a failure with
 * ENOENT in OpenedFile becomes MissingFile; RequireAsset throws a plain DataError for an absent
 * asset.
 */
#include "engine/data/assets.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "engine/data/data_node.h"

namespace game::inline engine {
namespace {

constexpr std::int64_t kMiB = 1 << 20;

struct KindInfo {
  const char* name;
  std::int64_t mostBytes;
};

// The rows follow the order of FileKind, because InfoOf uses the kind's value as the index.
constexpr std::array<KindInfo, 6> kKinds = {{
    {"data file", 4 * kMiB},
    {"board layout", kMiB / 4},
    {"texture", 64 * kMiB},
    {"font", 32 * kMiB},
    {"sound", 64 * kMiB},
    {"picture", 64 * kMiB},
}};

const KindInfo& InfoOf(FileKind kind) { return kKinds.at(static_cast<std::size_t>(kind)); }
std::int64_t MostBytesOf(FileKind kind) { return InfoOf(kind).mostBytes; }

[[noreturn]] void Refuse(const std::filesystem::path& path, std::string_view why) {
  throw DataError(fmt::format("{}: {}", path.string(), why));
}

[[noreturn]] void RefuseForError(const std::filesystem::path& path, int error) {
  if (error == ENOENT) throw MissingFile(fmt::format("{} is missing", path.string()));
  Refuse(path, std::generic_category().message(error));
}

[[noreturn]] void RefuseAsTooLarge(const std::filesystem::path& path, FileKind kind) {
  const KindInfo& info = InfoOf(kind);
  // A limit that is no whole number of MiB is told in KiB: kMiB / 4 is 262144 bytes, or 256 KiB.
  const bool inMiB = info.mostBytes % kMiB == 0;
  Refuse(path,
         fmt::format("larger than the {} {} that a {} may hold",
                     info.mostBytes / (inMiB ? kMiB : 1024), inMiB ? "MiB" : "KiB", info.name));
}

}  // namespace

std::filesystem::path AssetPath(std::string_view relative) {
  // Two steps up from the executable: /opt/x/bin/app leads to /opt/x/share/mahjong. Worked out
  // once, on first use.
  static const std::filesystem::path root =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/mahjong";
  return root / relative;
}

std::filesystem::path RequireAsset(std::string_view folder, std::string_view name,
                                   std::string_view extension) {
  // The extension may be given with or without its dot.
  if (extension.starts_with('.')) extension.remove_prefix(1);
  const std::string relative = fmt::format("{}/{}.{}", folder, name, extension);
  std::filesystem::path path = AssetPath(relative);
  // With an error code is_regular_file does not throw, so a path that cannot be examined counts as
  // absent.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) {
    throw DataError(fmt::format("there is no asset {}", relative));
  }
  return path;
}

OpenedFile::OpenedFile(const std::filesystem::path& path, FileKind kind)
    : path_(path), kind_(kind) {
  // O_NONBLOCK keeps a FIFO without a writer from blocking the open. The type is checked
  // afterwards on the descriptor, so the file checked is the one that will be read.
  descriptor_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor_ < 0) RefuseForError(path, errno);
  struct stat status {};
  if (fstat(descriptor_, &status) != 0) {
    // Saved first because close may change errno. The destructor does not run when a constructor
    // throws, so each failing path here closes the descriptor itself.
    const int error = errno;
    close(descriptor_);
    RefuseForError(path, error);
  }
  if (!S_ISREG(status.st_mode) || status.st_size > MostBytesOf(kind)) {
    close(descriptor_);
    if (!S_ISREG(status.st_mode)) Refuse(path, "not a regular file");
    RefuseAsTooLarge(path, kind);
  }
  size_ = status.st_size;
}

OpenedFile::~OpenedFile() { close(descriptor_); }

std::string OpenedFile::ReadAll() {
  // A byte of room beyond the size lets the end be seen without growing the buffer, and one beyond
  // the most for the kind tells a file that has grown too large.
  std::string content(size_ + 1, '\0');
  std::size_t filled = 0;
  while (true) {
    // A full buffer means that the file has outgrown its first size. A file of 100 bytes starts
    // with 101 and goes on to 202, but never past the limit plus one, and filling that last byte
    // is what refuses it.
    if (filled == content.size()) {
      if (static_cast<std::int64_t>(filled) > MostBytesOf(kind_)) RefuseAsTooLarge(path_, kind_);
      content.resize(std::min<std::int64_t>(2 * filled, MostBytesOf(kind_) + 1));
    }
    const ssize_t got = read(descriptor_, content.data() + filled, content.size() - filled);
    if (got == 0) break;
    if (got > 0) {
      // A read may return less than was asked for, so only 0 counts as the end; one interrupted by
      // a signal is tried again.
      filled += got;
    } else if (errno != EINTR) {
      RefuseForError(path_, errno);
    }
  }
  content.resize(filled);
  return content;
}

std::string ReadFile(const std::filesystem::path& path, FileKind kind) {
  return OpenedFile(path, kind).ReadAll();
}

}  // namespace game::inline engine
