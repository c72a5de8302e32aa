// RigidBody: hands an object's place over to the simulation (see physics.h).
//
// A body has the shape of the first collider on its own object, and its weight at that collider's
// centre. Fields may be changed at any time and count from the next physics step; so does moving
// the object, which puts the body there without sweeping the way.
#pragma once

#include "engine/scene/component.h"

namespace game::inline engine {

/// The world axes along, or about, which a body is held: 1 where it is, else 0.
struct Constraints {
  Vec3 position;
  Vec3 rotation;

  static void Describe(Schema<Constraints>& schema);
};

class RigidBody : public Component {
 public:
  /// A kinematic body goes only where its object is put, and has no velocity of its own.
  bool isKinematic = false;
  float mass = 1;
  /// The share of the velocity, and of the spin, that is lost in a second.
  float drag = 0;
  float angularDrag = 0.05f;
  float gravityScale = 1;
  Constraints constraints;

  Vec3 velocity;
  Vec3 angularVelocity;  ///< In radians a second.

  /// An instant change of momentum.
  void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }
  /// Each acts for the length of the next physics step.
  void AddForce(Vec3 force) { force_ += force; }
  void AddTorque(Vec3 torque) { torque_ += torque; }

  /// It has lain still for a while, and will until something disturbs it.
  bool isAsleep() const { return isAsleep_; }
  /// Takes away its velocity, its spin and the forces that have yet to act.
  void Stop();

  void OnDeactivated() override { Stop(); }

  static void Describe(Schema<RigidBody>& schema);

 private:
  friend class Solid;

  Vec3 force_;
  Vec3 torque_;
  bool isAsleep_ = false;
};

/// A body that keeps its z, turns only about z and meets only 2D colliders.
class RigidBody2D : public RigidBody {};

}  // namespace game::inline engine
