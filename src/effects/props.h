// Odds and ends for scenes: a street light, a way into another scene, and aids for developers.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game::effects {

/// Shows either its lit or its unlit pole.
class StreetLight : public Component {
 public:
  bool lightToggle = false;
  std::vector<Handle<Object>> lightPoles;  ///< The lit one, then the unlit one.

  void OnBegin() override { Toggle(); }

  /// Shows the pole that `lightToggle` selects, which it leaves as it is.
  void Toggle();

  static void Describe(Schema<StreetLight>& schema);
};

/// Loads a scene when any 3D collider enters its trigger.
class LevelJump : public Component {
 public:
  std::string levelName;

  void OnTriggerEnter(Collider& other) override;

  static void Describe(Schema<LevelJump>& schema);
};

/// A flag that the P key flips. It pauses nothing itself.
class Pauser : public Component {
 public:
  bool isPaused() const { return paused; }

  void OnFrame() override;

 private:
  bool paused = false;
};

/// Writes the mean frame rate to its screen text. Frames in which time stands are not counted.
class HUDFPSOLD : public Component {
 public:
  float updateInterval = 0.5f;  ///< Seconds.
  float maxFPS = 0;             ///< The extremes of what it has shown.
  float minFPS = 5550;

  void OnBegin() override;
  void OnFrame() override;

  static void Describe(Schema<HUDFPSOLD>& schema);

 private:
  void Report(float rate);

  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  int totalFPSCounted = 0;
};

/// Opens the consent dialog, even when a choice is stored.
class TestController : public Component {
 public:
  void OnClick(int index);

  static void Describe(Schema<TestController>& schema);
};

}  // namespace game::effects
