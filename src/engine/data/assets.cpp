#include "engine/data/assets.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "engine/data/data_node.h"

namespace game::inline engine {

std::filesystem::path AssetPath(std::string_view relative) {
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
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) {
    throw DataError(fmt::format("there is no asset {}", relative));
  }
  return path;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::error_code ignored;
  if (!file || std::filesystem::is_directory(path, ignored)) {
    throw DataError(fmt::format("{}: cannot be read", path.string()));
  }
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

}  // namespace game::inline engine
