// EffectsTest: a scene with one object under test, in which a frame is one physics step.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "support/game_test.h"

namespace game::effects {

class EffectsTest : public GameTest {
 protected:
  static constexpr int kStepsPerSecond = 50;
  static constexpr float kTolerance = 1e-3f;

  EffectsTest() { Time::SetTargetFrameRate(kStepsPerSecond); }

  /// Opens a scene, without running a frame, in which "Subject" has this content.
  void Stage(const std::string& content, const std::string& others = "") {
    OpenXml(kCamera + R"(<Include prefab="common/long_lived"/>)" + others +
            R"(<Object name="Subject">)" + content + "</Object>");
    subject = Find("Subject");
  }

  template <class T>
  T& Its() const {
    return *subject->Get<T>();
  }

  Handle<Object> subject;
};

}  // namespace game::effects
