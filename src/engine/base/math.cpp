/*
 * Independent helpers for rounding, angles, bounds and rays. FromEuler and ToEuler share one order
 * of turns, so a change to either needs the same in the other.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace game::inline engine {

int RoundToInt(double value) {
  constexpr double kLimit = 2'147'483'647;
  // Clamped first, since converting a double outside int's range is undefined.
  return static_cast<int>(std::nearbyint(std::clamp(value, -kLimit, kLimit)));
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  // The rightmost turn applies first: z, then x, then y.
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
         glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // The length of the pair is the cosine of x, never negative, so x lies from -90 to 90 before
  // wrapping.
  const double cosX = std::hypot(m[0][1], m[1][1]);
  glm::dvec3 angles{std::atan2(-m[2][1], cosX), 0, 0};
  if (cosX > 1e-5) {
    angles.y = std::atan2(m[2][0], m[2][2]);
    angles.z = std::atan2(m[0][1], m[1][1]);
  } else {  // Facing straight up or down, y and z turn about the same axis.
    // z stays 0 and y takes the whole turn.
    angles.y = std::atan2(-m[0][2], m[0][0]);
  }
  const auto wrap = [](double radians) {
    constexpr double kNoiseDegrees = 1e-4;
    const double degrees = glm::degrees(radians);
    // -90 becomes 270, but a tiny negative such as -0.00005 becomes 0 instead of nearly 360.
    return static_cast<float>(degrees < -kNoiseDegrees ? degrees + 360 : std::max(0.0, degrees));
  };
  return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

// From 350 to 10 the difference of -340 becomes 20, the short way round.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

Bounds Bounds::Transformed(const Mat4& matrix) const {
  return {Vec3(matrix * Vec4(center, 1)), glm::abs(Vec3(matrix[0]) * size.x) +
                                              glm::abs(Vec3(matrix[1]) * size.y) +
                                              glm::abs(Vec3(matrix[2]) * size.z)};
}

std::optional<Vec3> Plane::Intersect(const Ray& ray) const {
  const float approach = glm::dot(ray.direction, normal);
  // A ray almost parallel to the plane has no usable hit, and the division would blow up.
  if (std::abs(approach) < 1e-6f) return std::nullopt;
  const float distance = glm::dot(point - ray.origin, normal) / approach;
  if (distance < 0) return std::nullopt;
  return ray.At(distance);
}

}  // namespace game::inline engine
