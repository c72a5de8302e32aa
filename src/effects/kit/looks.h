// The kit's effects for the eye: cycling colours and a shaking camera.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game::effects::VPK {

namespace Types {

/// A layout for one shape of screen.
struct CustomAspects {
  Vec2 aspect{16, 9};
  float cameraSize = 5;
  Vec2 backgroundScale{3.5f, 2};
  float topUIOffsetY = 0;
  float bottomUIOffsetY = 0;
};

}  // namespace Types

/// Takes its text and its sprite, whichever it has, through a list of colours.
class VPKAnimateColors : public Component {
 public:
  std::vector<Color> colorList;
  int colorIndex = 0;
  float changeTime = 1;  ///< Seconds for each colour; 0 to stay with one.
  float changeTimeCount = 0;
  float changeSpeed = 1;  ///< The share of the way to the colour that is gone in a second.
  bool isPaused = false;
  bool isLooping = true;

  void OnBegin() override { SetColor(); }
  void OnFrame() override;

  /// Shows the current colour at once.
  void SetColor() { Approach(1); }

  static void Describe(Schema<VPKAnimateColors>& schema);

 private:
  void CountTime();
  void Approach(float share);
};

/// Shakes the main camera about `cameraOrigin`, and leaves it there.
class VPKShakeCamera : public Component {
 public:
  Vec3 cameraOrigin;
  Vec3 strength;        ///< The most that the camera strays along each axis.
  float decay = 0.8f;   ///< What is left of the strength after each frame.
  float shakeTime = 1;  ///< Seconds.
  bool playOnStart = true;
  float delay = 0;  ///< Seconds before that first shake.
  bool isShaking = false;

  void OnBegin() override;
  void OnFrame() override;

  void StartShake();

  static void Describe(Schema<VPKShakeCamera>& schema);

 private:
  Routine ShakeAfterDelay();

  Vec3 strengthDefault;
  float shakeTimeDefault = 0;
};

}  // namespace game::effects::VPK
