// Vectors, rotations and simple shapes.
//
// x points right, y up and z away from the camera. Euler angles are degrees, applied z, then x,
// then y. Vectors start at zero and rotations at the identity.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <optional>

namespace game::inline engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
constexpr Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
constexpr Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }

/// The nearest integer, halves going to the even one.
int RoundToInt(double value);

Quat FromEuler(Vec3 degrees);
/// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The shortest turn, in [-180, 180] degrees, that leads from one angle to another.
float DeltaAngle(float from, float to);

/// An upright rectangle, given by its bottom left corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float right() const { return x + width; }
  float top() const { return y + height; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
  /// Whether they share some area.
  bool Overlaps(const Rect& other) const {
    return x < other.right() && other.x < right() && y < other.top() && other.y < top();
  }
  bool operator==(const Rect&) const = default;
};

/// A box whose sides follow the axes.
struct Bounds {
  Vec3 center;
  Vec3 size;

  Vec3 extents() const { return size / 2.0f; }
  Vec3 min() const { return center - extents(); }
  Vec3 max() const { return center + extents(); }
  /// The smallest such box around this one once it has been transformed.
  Bounds Transformed(const Mat4& matrix) const;
  bool operator==(const Bounds&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  ///< Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vec3 point;
  Vec3 normal = kForward;

  /// Where the ray meets the plane; nothing when it runs beside it or away from it.
  std::optional<Vec3> Intersect(const Ray& ray) const;
};

}  // namespace game::inline engine
