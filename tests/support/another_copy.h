// AnotherCopy: a copy of the game that runs beside the one under test and shares its preference
// file, as far as that file shows it.
//
//   AnotherCopy other(*this);
//   other.Save(R"(<Int key="coins" value="9"/>)");
//   LevelManager::AddCoins(1);  // The copy under test has not looked at the file since.
//   EXPECT_EQ(other.Read("coins"), "10");
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/harness.h"

namespace game {

class AnotherCopy {
 public:
  explicit AnotherCopy(const app::Harness& game);

  /// Saves entries such as <Int key="coins" value="9"/> over what the file holds, under its lock.
  void Save(std::string_view entries) const;
  /// The value that the file holds, as text; nothing when it holds none.
  std::optional<std::string> Read(std::string_view key) const;
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace game
