/*
 * Turns objects in degrees, either by a relative turn each frame or by writing whole Euler angles.
 * Starting angles are set once in `OnBegin`, and the frame hooks then turn the object on from
 * there. `FaceMovingDirection` works in physics steps instead and carries the last position from
 * one step to the next.
 */
#include "effects/movement/rotation.h"

#include "engine/base/random.h"

namespace game::effects {
namespace {

constexpr float kGalaxyDegreesPerSecond = -10;
constexpr int kFullTurnDegrees = 360;

}  // namespace

void RotateObject::Describe(Schema<RotateObject>& schema) {
  schema.Field("axisSpeed", &RotateObject::axisSpeed);
}

void Galaxy_Rotation_01::OnFrame() {
  object().Rotate(kUp * kGalaxyDegreesPerSecond * Time::delta());
}

// The z angle is applied first, so a turn about the object's own z axis adds to that angle alone.
void RotatingGemScript::OnFrame() { object().Rotate(kForward * turnSpeed); }

void RotatingGemScript::Describe(Schema<RotatingGemScript>& schema) {
  schema.Field("turnSpeed", &RotatingGemScript::turnSpeed);
}

void RotationScript::OnBegin() {
  if (!shouldRandomizeStartingRotation) return;
  const auto angle = static_cast<float>(Random().Int(0, kFullTurnDegrees));
  // Replaces z and passes on the x and y world angles, so a tilt given in the scene stays.
  object().SetEulerAngles(WithZ(object().eulerAngles(), angle));
}

void RotationScript::OnFrame() {
  if (rotate) object().Rotate(speed);
}

void RotationScript::Describe(Schema<RotationScript>& schema) {
  schema.Field("rotate", &RotationScript::rotate)
      .Field("speed", &RotationScript::speed)
      .Field("shouldRandomizeStartingRotation", &RotationScript::shouldRandomizeStartingRotation);
}

void RandomizeStartRotation::OnBegin() {
  Vec3 angles = object().eulerAngles();
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    // Each axis draws its own amount: 10 degrees with a range of -5 to 5 ends between 5 and 15.
    angles[axis] += Random().Float(minRange[axis], maxRange[axis]);
  }
  object().SetEulerAngles(angles);
}

void RandomizeStartRotation::Describe(Schema<RandomizeStartRotation>& schema) {
  schema.Field("minRange", &RandomizeStartRotation::minRange)
      .Field("maxRange", &RandomizeStartRotation::maxRange);
}

void FaceMovingDirection::OnPhysicsStep() {
  const Vec3 position = object().position();
  // Compares world x with the step before: 3 to 2.9 takes `leftAngle`. Standing still or moving
  // straight up counts as not left and takes `rightAngle`.
  object().SetLocalEulerAngles(position.x < previousPosition.x ? leftAngle : rightAngle);
  previousPosition = position;
}

float FaceMovingDirection::AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up) {
  // The sign of the triple product. With `fwd` (0, 0, 1), `targetDir` (1, 0, 0) and `up` (0, 1, 0)
  // the cross product is (0, 1, 0), which gives 1. Straight behind also gives 0.
  return glm::sign(glm::dot(glm::cross(fwd, targetDir), up));
}

void FaceMovingDirection::Describe(Schema<FaceMovingDirection>& schema) {
  schema.Field("leftAngle", &FaceMovingDirection::leftAngle)
      .Field("rightAngle", &FaceMovingDirection::rightAngle);
}

}  // namespace game::effects
