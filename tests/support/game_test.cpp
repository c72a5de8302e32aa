/*
 * Gives tests a temporary data folder, inline scenes and a check of the error log at the end. A
 * scene from XML is first defined under its name and then opened or loaded by that name.
 */
#include "support/game_test.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/scene/scenes.h"

namespace game {
namespace {

constexpr std::string_view kInlineScene = "TestScene";

}  // namespace

// TempFolder is the earlier base, so folder() exists by the time Harness is built.
GameTest::GameTest(std::string app) : Harness({.app = std::move(app), .dataDir = folder()}) {}

GameTest::~GameTest() {
  // Quitting first lets errors from the shutdown be judged as well.
  Quit();
  const std::vector<std::string> errors = log().lines(LogLevel::Error);
  for (const std::string& error : errors) {
    const auto allows = [&](const std::string& part) { return Contains(error, part); };
    EXPECT_TRUE(std::ranges::any_of(expectedErrors_, allows)) << "Logged an error: " << error;
  }
  for (const std::string& part : expectedErrors_) {
    const auto meets = [&](const std::string& error) { return Contains(error, part); };
    EXPECT_TRUE(std::ranges::any_of(errors, meets)) << "Logged no error with: " << part;
  }
}

void GameTest::DefineScene(std::string_view name, std::string_view objects) {
  Scenes::Define(DataNode::Parse(fmt::format("<Scene name=\"{}\">{}</Scene>", name, objects),
                                 std::string(name)));
}

void GameTest::OpenXml(std::string_view objects) {
  DefineScene(kInlineScene, objects);
  Open(kInlineScene);
}

void GameTest::LoadXml(std::string_view objects) {
  DefineScene(kInlineScene, objects);
  Load(kInlineScene);
}

}  // namespace game
