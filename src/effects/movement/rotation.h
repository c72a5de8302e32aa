// Components that turn their own object. Angles are degrees. A rate that is given by the frame or
// by the physics step is not scaled by time.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace game::effects {

/// Turns steadily about its own axes.
class RotateObject : public Component {
 public:
  Vec3 axisSpeed;  ///< Degrees a second.

  void OnFrame() override { object().Rotate(axisSpeed * Time::delta()); }

  static void Describe(Schema<RotateObject>& schema);
};

/// Turns slowly about its own up axis.
class Galaxy_Rotation_01 : public Component {
 public:
  void OnFrame() override;
};

/// Spins in the plane of its parent.
class RotatingGemScript : public Component {
 public:
  float turnSpeed = 10.1f;  ///< Degrees a frame.

  void OnFrame() override;

  static void Describe(Schema<RotatingGemScript>& schema);
};

/// Turns about its own axes while `rotate` is set.
class RotationScript : public Component {
 public:
  bool rotate = false;
  Vec3 speed;  ///< Degrees a frame.
  /// Starts at any whole z angle.
  bool shouldRandomizeStartingRotation = false;

  void OnBegin() override;
  void OnFrame() override;

  static void Describe(Schema<RotationScript>& schema);
};

/// Adds a random amount to each of its world angles, once.
class RandomizeStartRotation : public Component {
 public:
  Vec3 minRange;
  Vec3 maxRange;

  void OnBegin() override;

  static void Describe(Schema<RandomizeStartRotation>& schema);
};

/// Takes one set of local angles while it moves left, and another otherwise.
class FaceMovingDirection : public Component {
 public:
  Vec3 leftAngle{0, -90, 0};
  Vec3 rightAngle{0, 90, 0};

  void OnCreated() override { previousPosition = object().position(); }
  void OnPhysicsStep() override;

  /// 1 when `targetDir` lies to the right of `fwd`, -1 to its left, and 0 straight along it.
  static float AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up);

  static void Describe(Schema<FaceMovingDirection>& schema);

 private:
  Vec3 previousPosition;
};

}  // namespace game::effects
