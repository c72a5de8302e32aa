// Solid: a collider, a rigid body, or a body with its collider, as Bullet sees it.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace game::inline engine {

class Solid {
 public:
  /// All that cannot change without making a new solid.
  struct Build {
    enum class Shape { None, Box, Sphere, Ring };

    Handle<Collider> collider;
    Handle<RigidBody> body;  ///< On its object or above it.
    Shape shape = Shape::None;
    Vec3 size;       ///< A box's half size; a sphere's radius; a ring's radius and its tube's.
    float mass = 0;  ///< 0 unless the simulation moves it.
    LayerMask layer = 0;
    bool isFlat = false;
    bool isTrigger = false;

    static Build Of(Collider& collider);
    /// For a body that has no collider.
    static Build Of(RigidBody& body);
    bool Matches(const Build& other) const;
  };

  Solid(const Build& build, btDiscreteDynamicsWorld& world);
  Solid(const Solid&) = delete;
  Solid& operator=(const Solid&) = delete;
  ~Solid();

  static const Solid& Of(const btCollisionObject& object);

  const Build& build() const { return build_; }
  bool isDynamic() const { return build_.mass > 0; }
  bool CanMeet(const Solid& other) const;
  bool Overlaps(const Solid& other) const;
  Vec3 VelocityAt(const btVector3& point) const;

  /// Takes over what the game has changed since the last step.
  void BeginStep(float seconds);
  /// The radius of the largest ball that fits in it, and how fast its fastest point goes.
  float thickness() const;
  float speed() const;
  /// Before the part of the step that ends at that fraction of it.
  void BeginPart(float fraction);
  /// Hands the result to the game.
  void EndStep();
  void Show(float fraction);

  /// Its place in tree order during this step.
  int order = 0;

 private:
  struct Pose {
    Vec3 center;
    Quat rotation;
  };

  Object& object() const;
  Vec3 centerOffset() const;
  Pose ObjectPose() const;
  void MoveObject(const Pose& pose);
  bool WasObjectMoved() const;
  Pose PoseAt(float fraction) const;
  btTransform ToTransform(const Pose& pose) const;
  void Put(const Pose& pose);
  void BeginDynamicStep();
  void BeginFollowingStep(float seconds);

  Build build_;
  btDiscreteDynamicsWorld& world_;
  std::unique_ptr<btCollisionShape> segment_;  ///< What a ring is made of.
  std::unique_ptr<btCollisionShape> shape_;
  btRigidBody rigid_;

  /// Where the latest step began and ended.
  Pose from_;
  Pose to_;
  /// The object's local transform as the simulation left it.
  Vec3 leftAt_;
  Quat leftTurned_;
};

}  // namespace game::inline engine
