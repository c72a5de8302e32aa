// The clocks. Times are seconds, and none of them moves during a frame.
#pragma once

namespace game::inline engine {

class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  /// However long a frame really took, it counts as no more than this.
  static constexpr double kLongestFrame = 1.0 / 3;

  /// Game time, which runs at `scale()` times real time.
  static double now();
  /// The game time that this frame covers; `kPhysicsStep` inside a physics step.
  static float delta();
  /// Game time since the current scene was loaded.
  static double sinceSceneLoad();

  /// How far game time is past the latest physics step, in steps.
  static float physicsStepFraction();

  /// Time since start-up that ignores the scale.
  static double realNow();
  static float realDelta();

  /// 0 pauses game time. A change counts from the next frame.
  static float scale();
  static void SetScale(float scale);

  /// Frames a second that the main loop aims for; 60 until set.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// How many frames have begun.
  static long frameCount();

 private:
  friend class Engine;
  friend class Scenes;

  static void BeginFrame(double realSeconds);
  /// Whether another physics step is due. The step lasts until the next call.
  static bool NextPhysicsStep();
  static void MarkSceneLoad();
};

}  // namespace game::inline engine
