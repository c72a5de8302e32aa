// Where assets are, and the cache that lets them be passed around as plain pointers.
//
// An asset class has `static const T* Load(std::string_view name)`, which throws DataError for an
// unknown name. That is all it takes for a `const T*` field to be set from data. What Load returns
// lasts as long as the process, so it stays small: pixels and samples are read when they are
// needed.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace game::inline engine {

/// A file or folder under share/mahjong, which lies beside the running program's own folder.
std::filesystem::path AssetPath(std::string_view relative);

/// The path of FOLDER/NAME.EXTENSION among the assets. Throws DataError when there is no such file.
std::filesystem::path RequireAsset(std::string_view folder, std::string_view name,
                                   std::string_view extension);

/// The whole of a file. Throws DataError when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// The T of that name, made by `make()` on the first request.
template <class T, class Make>
const T* CachedAsset(std::string_view name, Make&& make) {
  static std::map<std::string, std::unique_ptr<const T>, std::less<>> cache;
  auto found = cache.find(name);
  if (found == cache.end()) found = cache.emplace(name, new T(make())).first;
  return found->second.get();
}

}  // namespace game::inline engine
