// Colliders: the shapes that the pointer, rays and rigid bodies meet.
//
// A press goes to the nearest collider of the topmost camera that has one there. Bounds and ray
// casts are right as soon as a transform changes.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace game::inline engine {

class Collider : public Component {
 public:
  Vec3 center;  ///< In the object's space.
  /// A trigger reports what overlaps it and stops nothing.
  bool isTrigger = false;
  /// The share of its speed that a hit gives back, and the grip. Two that touch use their mean.
  float bounce = 0;
  float friction = 0.6f;

  /// Around the shape, in the world, whether or not the collider is enabled.
  virtual Bounds bounds() const = 0;
  /// How far along the ray the shape begins; nothing when the ray misses it.
  virtual std::optional<float> Intersect(const Ray& ray) const = 0;

  static void Describe(Schema<Collider>& schema);

 protected:
  /// The ray in the collider's own space, around its centre. Distances along it stay those of the
  /// world. Nothing when the object is scaled flat, since then there is no shape to meet.
  std::optional<Ray> InOwnSpace(const Ray& ray) const;

 private:
  /// The object's matrix undone, as it was at `toLocalRevision_` of the matrix, or nothing when
  /// it is flat: the pointer casts a ray every frame, mostly at colliders that have not moved.
  mutable std::optional<Mat4> toLocal_;
  mutable std::uint64_t toLocalRevision_ = 0;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1};  ///< In the object's space.

  Bounds bounds() const override;
  std::optional<float> Intersect(const Ray& ray) const override;

  static void Describe(Schema<BoxCollider>& schema);
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;  ///< In the object's space; the largest scale of the three applies.

  float worldRadius() const;
  Bounds bounds() const override;
  std::optional<float> Intersect(const Ray& ray) const override;

  static void Describe(Schema<SphereCollider>& schema);
};

/// A solid hoop around its object's y axis, for bodies to hit. Rays and triggers miss it.
class RingCollider : public Collider {
 public:
  float radius = 0.5f;  ///< To the middle of the tube. The object's x scale applies to both.
  float tubeRadius = 0.05f;

  Bounds bounds() const override;
  std::optional<float> Intersect(const Ray&) const override { return std::nullopt; }

  static void Describe(Schema<RingCollider>& schema);
};

/// A flat shape in its object's xy plane. These meet only each other, whatever their z.
class Collider2D : public Collider {
 public:
  /// Whether a point of the object's xy plane, counted from `center`, is inside.
  virtual bool ContainsLocal(Vec2 point) const = 0;
  std::optional<float> Intersect(const Ray& ray) const override;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1};

  Bounds bounds() const override;
  bool ContainsLocal(Vec2 point) const override;

  static void Describe(Schema<BoxCollider2D>& schema);
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  Bounds bounds() const override;
  bool ContainsLocal(Vec2 point) const override;

  static void Describe(Schema<CircleCollider2D>& schema);
};

struct RayHit {
  Handle<Collider> collider;
  Vec3 point;
  float distance = 0;
};

struct RayFilter {
  float maxDistance = std::numeric_limits<float>::infinity();
  LayerMask layers = kAllLayers;
  bool include2D = false;
};

/// The nearest active collider along the ray; of several as near, the last in tree order.
std::optional<RayHit> CastRay(const Ray& ray, const RayFilter& filter = {});

struct RayCast {
  Ray ray;
  RayFilter filter;
};
/// CastRay for each, in one pass over the colliders.
std::vector<std::optional<RayHit>> CastRays(std::span<const RayCast> casts);

/// The active 2D collider with the lowest z that holds a point of the world; empty when none does.
Handle<Collider2D> Collider2DAt(Vec2 point);

}  // namespace game::inline engine
