// TempFolder: a new, empty folder that is removed with all it holds.
#pragma once

#include <filesystem>
#include <string_view>

namespace game {

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& folder() const { return folder_; }
  /// Writes a file in the folder and returns its path.
  std::filesystem::path WriteFile(std::string_view name, std::string_view content) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace game
