/*
 * Works out where each collider's shape lies and where a ray enters it. Boxes and 2D shapes take
 * the ray into their own space through a cached inverse matrix, while spheres are tested in the
 * world. CastRays puts every ray to every enabled collider that its filter admits and keeps the
 * nearest hits; CastRay is a batch of one.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace game::inline engine {

// The direction is not normalized again, which is what keeps distances valid: at scale 2, a point
// 10 away is 5 away here, but the direction has length 0.5. The centre is taken off on each call,
// so changing it needs no new inverse.
std::optional<Ray> Collider::InOwnSpace(const Ray& ray) const {
  const std::uint64_t revision = object().matrixRevision();
  if (revision != toLocalRevision_) {
    toLocalRevision_ = revision;
    const Mat4& matrix = object().matrix();
    // Cleared first, so that an object that has become flat does not keep its former inverse.
    toLocal_.reset();
    if (glm::determinant(matrix) != 0) toLocal_ = glm::inverse(matrix);
  }
  if (!toLocal_) return std::nullopt;
  return Ray{Vec3(*toLocal_ * Vec4(ray.origin, 1)) - center,
             Vec3(*toLocal_ * Vec4(ray.direction, 0))};
}

void Collider::Describe(Schema<Collider>& schema) {
  schema.Field("center", &Collider::center)
      .Field("isTrigger", &Collider::isTrigger)
      .Field("bounce", &Collider::bounce)
      .Field("friction", &Collider::friction);
}

Bounds BoxCollider::bounds() const { return Bounds{center, size}.Transformed(object().matrix()); }

// Narrows the stretch of the ray that lies between the box's faces, axis by axis. With a half size
// of 1, a start at -5 and a pace of 1, an axis allows 4 to 6.
std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  const auto local = InOwnSpace(ray);
  if (!local) return std::nullopt;
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float half = std::abs(size[axis]) / 2;
    const float from = local->origin[axis];
    const float pace = local->direction[axis];
    // Parallel to these two faces the ray never crosses them, so it is between them all the way or
    // not at all.
    if (pace == 0) {
      if (std::abs(from) > half) return std::nullopt;
      continue;
    }
    const float first = (-half - from) / pace;
    const float second = (half - from) / pace;
    // With a negative pace the far face comes first, hence the min and max.
    enter = std::max(enter, std::min(first, second));
    leave = std::min(leave, std::max(first, second));
  }
  // A ray that starts inside the box, or beyond it, counts as a miss; the sphere does the same.
  if (enter < 0 || enter > leave) return std::nullopt;
  return enter;
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
  schema.Base<Collider>().Field("size", &BoxCollider::size);
}

// Mirrored scales count by their size: a radius of 0.5 at scale (1, -3, 2) gives 1.5.
float SphereCollider::worldRadius() const {
  const Vec3 scale = glm::abs(object().worldScale());
  return radius * std::max({scale.x, scale.y, scale.z});
}

Bounds SphereCollider::bounds() const {
  return {object().ToWorld(center), Vec3(2 * worldRadius())};
}

// Needs a direction of length 1, since the dot product serves as a distance. With the centre 5
// along, a radius of 1 and a miss of 0.6, half the chord is 0.8 and the ray enters at 4.2.
std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
  const Vec3 toCenter = object().ToWorld(center) - ray.origin;
  const float along = glm::dot(toCenter, ray.direction);
  const float miss = glm::length(toCenter - ray.direction * along);
  const float reach = worldRadius();
  if (miss >= reach) return std::nullopt;
  const float enter = along - std::sqrt(reach * reach - miss * miss);
  if (enter < 0) return std::nullopt;
  return enter;
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
  schema.Base<Collider>().Field("radius", &SphereCollider::radius);
}

Bounds RingCollider::bounds() const {
  // The tube adds to all three axes: radii of 0.5 and 0.05 give a box of 1.1 by 0.1 by 1.1.
  const Vec3 size = 2.0f * (Vec3(radius, 0, radius) + tubeRadius);
  return Bounds{center, size}.Transformed(object().matrix());
}

void RingCollider::Describe(Schema<RingCollider>& schema) {
  schema.Base<Collider>()
      .Field("radius", &RingCollider::radius)
      .Field("tubeRadius", &RingCollider::tubeRadius);
}

// Finds where the ray crosses the shape's plane, then asks ContainsLocal about that point. A ray
// along the plane never hits.
std::optional<float> Collider2D::Intersect(const Ray& ray) const {
  const auto local = InOwnSpace(ray);
  if (!local || local->direction.z == 0) return std::nullopt;
  const float distance = -local->origin.z / local->direction.z;
  if (distance < 0 || !ContainsLocal(local->At(distance))) return std::nullopt;
  return distance;
}

Bounds BoxCollider2D::bounds() const {
  return Bounds{center, Vec3(size, 0)}.Transformed(object().matrix());
}

bool BoxCollider2D::ContainsLocal(Vec2 point) const {
  return std::abs(point.x) <= std::abs(size.x) / 2 && std::abs(point.y) <= std::abs(size.y) / 2;
}

void BoxCollider2D::Describe(Schema<BoxCollider2D>& schema) {
  schema.Base<Collider>().Field("size", &BoxCollider2D::size);
}

Bounds CircleCollider2D::bounds() const {
  return {object().ToWorld(center), Vec3(Vec2(glm::abs(object().worldScale())) * (2 * radius), 0)};
}

// Judged in the object's own space, so an uneven scale stretches the circle into an ellipse.
bool CircleCollider2D::ContainsLocal(Vec2 point) const { return glm::length(point) <= radius; }

void CircleCollider2D::Describe(Schema<CircleCollider2D>& schema) {
  schema.Base<Collider>().Field("radius", &CircleCollider2D::radius);
}

std::optional<RayHit> CastRay(const Ray& ray, const RayFilter& filter) {
  const RayCast cast{ray, filter};
  return CastRays({&cast, 1}).front();
}

// Results keep the order of the casts, with nothing where a ray hits nothing.
std::vector<std::optional<RayHit>> CastRays(std::span<const RayCast> casts) {
  std::vector<std::optional<RayHit>> nearest(casts.size());
  // Spares the type check of each collider when every cast accepts 2D ones.
  const bool someLeave2DOut =
      std::ranges::any_of(casts, [](const RayCast& cast) { return !cast.filter.include2D; });
  for (Collider* collider : FindAll<Collider>()) {
    if (!collider->enabled()) continue;
    const LayerMask layer = collider->object().layer;
    const bool is2D = someLeave2DOut && dynamic_cast<Collider2D*>(collider) != nullptr;
    for (std::size_t i = 0; i < casts.size(); ++i) {
      const auto& [ray, filter] = casts[i];
      if (!(layer & filter.layers) || (is2D && !filter.include2D)) continue;
      const auto distance = collider->Intersect(ray);
      // The limit shrinks to the nearest hit so far. Being inclusive, it accepts a hit exactly at
      // the maximum distance and lets a later collider win a tie.
      if (distance && *distance <= (nearest[i] ? nearest[i]->distance : filter.maxDistance)) {
        nearest[i] = RayHit{collider, ray.At(*distance), *distance};
      }
    }
  }
  return nearest;
}

Handle<Collider2D> Collider2DAt(Vec2 point) {
  Collider2D* nearest = nullptr;
  for (Collider2D* collider : FindAll<Collider2D>()) {
    const float z = collider->object().position().z;
    // Equal z is not skipped, so the later of two at the same depth wins.
    if (!collider->enabled() || (nearest && nearest->object().position().z < z)) continue;
    // Each collider gets a ray of its own, starting one unit below its object's z.
    if (collider->Intersect({Vec3(point, z - 1)})) nearest = collider;
  }
  return nearest;
}

}  // namespace game::inline engine
