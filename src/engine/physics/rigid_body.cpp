/*
 * Lists the fields of a rigid body for its schema and brings a body to rest.
 */
#include "engine/physics/rigid_body.h"

namespace game::inline engine {

void Constraints::Describe(Schema<Constraints>& schema) {
  schema.Field("position", &Constraints::position).Field("rotation", &Constraints::rotation);
}

// Clears force and torque along with both velocities, so that nothing pending is left to set the
// body going again, and marks it awake.
void RigidBody::Stop() {
  velocity = angularVelocity = force_ = torque_ = {};
  isAsleep_ = false;
}

void RigidBody::Describe(Schema<RigidBody>& schema) {
  schema.Field("isKinematic", &RigidBody::isKinematic)
      .Field("mass", &RigidBody::mass)
      .Field("drag", &RigidBody::drag)
      .Field("angularDrag", &RigidBody::angularDrag)
      .Field("gravityScale", &RigidBody::gravityScale)
      .Field("constraints", &RigidBody::constraints)
      .Field("velocity", &RigidBody::velocity);
}

}  // namespace game::inline engine
