// A fixture with an engine and nothing else: no application, no devices.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace game::test {

class BareEngineTest : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 0.05;

  ~BareEngineTest() override {
    SetLogSink(previousSink_);
    EXPECT_THAT(errors_, testing::IsEmpty());
  }

  /// Defines a scene whose content starts on line 1 of "test.xml".
  static void Define(const std::string& name, const std::string& content) {
    Scenes::Define(
        DataNode::Parse("<Scene name='" + name + "'>" + content + "</Scene>", "test.xml"));
  }
  void Open(const std::string& content) {
    Define("Test", content);
    Scenes::Load("Test");
    engine.FinishLoading();
  }
  void Frames(int count) {
    while (count-- > 0) engine.Frame(kFrameSeconds);
  }
  /// An error that is not taken fails the test.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

  Engine engine{{}};

 private:
  std::vector<std::string> errors_;
  LogSink previousSink_ = SetLogSink([this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors_.emplace_back(line);
  });
};

}  // namespace game::test
