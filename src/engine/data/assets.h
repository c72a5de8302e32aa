// Where assets are, how any file is read by name, and the cache that lets assets be passed around
// as plain pointers.
//
// An asset class has `static const T* Load(std::string_view name)`, which throws DataError for an
// unknown name. That is all it takes for a `const T*` field to be set from data. What Load returns
// lasts as long as the process, so it stays small: pixels and samples are read when they are
// needed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/data_node.h"

namespace game::inline engine {

/// A file or folder under share/mahjong, which lies beside the running program's own folder.
std::filesystem::path AssetPath(std::string_view relative);

/// The path of FOLDER/NAME.EXTENSION among the assets. Throws DataError when there is no such file.
std::filesystem::path RequireAsset(std::string_view folder, std::string_view name,
                                   std::string_view extension);

/// What a file is read as. Each kind has a size that none of its files comes near, so that a
/// wrong file is refused at once rather than read at length.
enum class FileKind {
  Data,     ///< XML: scenes, prefabs, lists, settings. 4 MiB.
  Layout,   ///< A Mahjong board. 256 KiB.
  Texture,  ///< 64 MiB, packed.
  Font,     ///< 32 MiB.
  Sound,    ///< 64 MiB, packed.
  Picture,  ///< A PNG file, or a dump of a screen. 64 MiB.
};

/// What OpenedFile throws when there is no such file, for a caller to whom that is no fault.
class MissingFile : public DataError {
 public:
  using DataError::DataError;
};

/// A regular file open for reading, closed with this.
class OpenedFile {
 public:
  /// Never waits: a FIFO, a device or a folder is refused, not read. Throws DataError, naming the
  /// file, when it cannot be opened, is no regular file or is larger than its kind allows.
  OpenedFile(const std::filesystem::path& path, FileKind kind);
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;
  ~OpenedFile();

  int descriptor() const { return descriptor_; }
  /// In bytes, as it was opened.
  std::int64_t size() const { return size_; }
  /// The whole of it. Throws DataError, naming the file, when it cannot be read or has grown
  /// beyond its kind's size.
  std::string ReadAll();

 private:
  std::filesystem::path path_;
  FileKind kind_;
  int descriptor_ = -1;
  std::int64_t size_ = 0;
};

/// The whole of a file, as OpenedFile reads it. Throws DataError, naming the file.
std::string ReadFile(const std::filesystem::path& path, FileKind kind = FileKind::Data);

/// The T of that name, made by `make()` on the first request.
template <class T, class Make>
const T* CachedAsset(std::string_view name, Make&& make) {
  static std::map<std::string, std::unique_ptr<const T>, std::less<>> cache;
  auto found = cache.find(name);
  if (found == cache.end()) found = cache.emplace(name, new T(make())).first;
  return found->second.get();
}

}  // namespace game::inline engine
