// GameTest: the fixture for tests that run the engine. It is a Harness (see app/harness.h) that
// stores its data in a temporary `folder()`, and it fails on any logged error that was not
// expected.
//
//   TEST_F(TitleTest, PlayLeadsToTheBoards) {
//     Load("TitleScene");
//     Press("PlayButton");
//     UntilScene("LevelSelectScene");
//   }
//
// The engine is running, without a scene, when the test begins: set preferences and settings first.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/harness.h"
#include "support/temp_folder.h"

namespace game {

class GameTest : public testing::Test, public TempFolder, public app::Harness {
 public:
  /// For a 1280 x 800 window: one unit is 100 pixels, and the origin is at 640 400.
  static inline const std::string kCamera = R"(
    <Object name="Main Camera" tag="MainCamera" position="0 0 -10">
      <Camera orthographicSize="4"/>
    </Object>)";

  explicit GameTest(std::string app = "");
  ~GameTest() override;

  /// Adds a scene, or stands in for a shipped one, given the XML inside its <Scene>.
  void DefineScene(std::string_view name, std::string_view objects = "");
  /// `Open` and `Load` for such a scene, named "TestScene".
  void OpenXml(std::string_view objects);
  void LoadXml(std::string_view objects);

  /// Errors that contain this text are allowed, and the test fails unless there is one.
  void ExpectError(std::string part) { expectedErrors_.push_back(std::move(part)); }

 private:
  std::vector<std::string> expectedErrors_;
};

}  // namespace game
