/*
 * Keeps one process-wide set of clocks, which BeginFrame moves forward and the getters read.
 * Scaled time is also added to a debt of physics time, which NextPhysicsStep pays off in fixed
 * steps until it returns false.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/base/process_wide.h"

namespace game::inline engine {
namespace {

struct Clocks {
  double now = 0;
  double realNow = 0;
  double sceneLoadedAt = 0;
  double physicsOwed = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  bool inPhysicsStep = false;
  int targetFrameRate = 60;
  long frameCount = 0;
};

Clocks& clocks = ProcessWide<Clocks>();

}  // namespace

double Time::now() { return clocks.now; }
float Time::delta() { return clocks.inPhysicsStep ? kPhysicsStep : clocks.delta; }
double Time::sinceSceneLoad() { return clocks.now - clocks.sceneLoadedAt; }
float Time::physicsStepFraction() { return static_cast<float>(clocks.physicsOwed / kPhysicsStep); }
double Time::realNow() { return clocks.realNow; }
float Time::realDelta() { return clocks.realDelta; }
float Time::scale() { return clocks.scale; }
// A negative scale becomes 0, so game time never runs backwards.
void Time::SetScale(float scale) { clocks.scale = std::max(scale, 0.0f); }
int Time::targetFrameRate() { return clocks.targetFrameRate; }
long Time::frameCount() { return clocks.frameCount; }

void Time::SetTargetFrameRate(int framesPerSecond) {
  clocks.targetFrameRate = std::max(framesPerSecond, 1);
}

void Time::BeginFrame(double realSeconds) {
  // A stall of 2 seconds counts as a third of one, which at scale 1 adds at most 16 whole physics
  // steps to the debt.
  const double real = std::clamp(realSeconds, 0.0, kLongestFrame);
  const double scaled = real * clocks.scale;
  ++clocks.frameCount;
  clocks.realNow += real;
  clocks.now += scaled;
  clocks.physicsOwed += scaled;
  clocks.realDelta = static_cast<float>(real);
  clocks.delta = static_cast<float>(scaled);
}

bool Time::NextPhysicsStep() {
  // The call that returns false also switches delta() back to the frame's own. With 0.05 owed, two
  // calls return true, and the 0.01 left over makes physicsStepFraction() about a half.
  clocks.inPhysicsStep = clocks.physicsOwed >= kPhysicsStep;
  if (clocks.inPhysicsStep) clocks.physicsOwed -= kPhysicsStep;
  return clocks.inPhysicsStep;
}

void Time::MarkSceneLoad() { clocks.sceneLoadedAt = clocks.now; }

}  // namespace game::inline engine
