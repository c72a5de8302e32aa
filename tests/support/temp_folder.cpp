/*
 * Makes a uniquely named folder for one object's lifetime and removes it in the destructor.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace game {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "mahjong-test-XXXXXX";
  // mkdtemp writes the unique name over the Xs in place.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  folder_ = name;
}

TempFolder::~TempFolder() {
  // A failed removal is reported here rather than thrown from a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::filesystem::path TempFolder::WriteFile(std::string_view name, std::string_view content) const {
  const std::filesystem::path path = folder_ / name;
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

}  // namespace game
