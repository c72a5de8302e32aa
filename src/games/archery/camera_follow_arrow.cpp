/*
 * Moves the camera after its target once a frame, late in the frame. Turn first brings the yaw
 * nearer to the arrow's heading at a fixed rate, then the position covers a share of the way to
 * WantedPoint. The position reached is kept in lastPosition, which serves as the goal when the
 * wanted point is too far from the launch.
 */
#include "games/archery/camera_follow_arrow.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"

namespace game::archery {
namespace {

constexpr float kTurnDegreesPerSecond = 1;
constexpr float kYawFromArrowDegrees = -90;
constexpr float kLowestHeightUnits = 2;

/// From the chord between the two, which stays exact for the smallest angles.
float DegreesBetween(Quat a, Quat b) {
  // A quaternion and its negative are the same rotation, so the nearer one counts. A quarter turn
  // has a chord of about 0.765, and 4 * asin(0.383) is 90 degrees.
  const float chord = std::min(glm::length(a - b), glm::length(a + b));
  return glm::degrees(4 * std::asin(chord / 2));
}

}  // namespace

void CameraFollowArrow::OnLateFrame() {
  if (!target) return;
  Turn();
  // At 0.02 seconds and a speed of 10 this is 0.2 of the way; the limit of 1 stops a long frame
  // from overshooting.
  const float share = std::clamp(Time::delta() * zoomSpeed, 0.0f, 1.0f);
  lastPosition = glm::mix(object().position(), WantedPoint(), share);
  object().SetPosition(lastPosition);
}

void CameraFollowArrow::Turn() {
  const Quat wanted = FromEuler({0, target->eulerAngles().y + kYawFromArrowDegrees, 0});
  const float left = DegreesBetween(object().rotation(), wanted);
  const float step = kTurnDegreesPerSecond * Time::delta();
  // The first case also covers an angle of zero, which would otherwise be divided by.
  object().SetRotation(left <= step ? wanted
                                    : glm::slerp(object().rotation(), wanted, step / left));
}

Vec3 CameraFollowArrow::WantedPoint() const {
  const Vec3 way = target->position() - object().position();
  // Normalizing a zero vector would give NaN, so a camera exactly on the target gets no direction.
  const Vec3 direction = way == Vec3() ? way : glm::normalize(way);
  // From 25 units away with a leash of 10 this is 15 units ahead; from nearer than 10 the camera
  // backs off.
  Vec3 wanted = target->position() - distance * direction;
  wanted.y = std::max(wanted.y, kLowestHeightUnits);
  return glm::distance(wanted, initialPosition) > maxDistanceFromLaunchPoint ? lastPosition
                                                                             : wanted;
}

void CameraFollowArrow::Describe(Schema<CameraFollowArrow>& schema) {
  schema.Field("target", &CameraFollowArrow::target)
      .Field("distance", &CameraFollowArrow::distance)
      .Field("zoomSpeed", &CameraFollowArrow::zoomSpeed)
      .Field("maxDistanceFromLaunchPoint", &CameraFollowArrow::maxDistanceFromLaunchPoint)
      .Method("RecordStartPosition", &CameraFollowArrow::RecordStartPosition);
}

}  // namespace game::archery
