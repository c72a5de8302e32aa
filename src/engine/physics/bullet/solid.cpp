/*
 * Ties one Bullet rigid body to a collider, or to a body without one. A dynamic solid takes
 * velocities and forces from its RigidBody before a step and writes position and velocity back
 * after it; any other follows its object and gets a velocity that matches the move, so that it
 * pushes what it hits. The poses at the start and end of the step serve both to place followers in
 * each part and to show objects between steps. The local pose last written is remembered, so that
 * a move made by other code is noticed and taken over.
 */
#include "engine/physics/bullet/solid.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/physics/bullet/convert.h"
#include "engine/physics/physics.h"

namespace game::inline engine {
namespace {

using Shape = Solid::Build::Shape;

constexpr int kRingSegments = 16;
/// Flat shapes are simulated at z = 0, and so deep that they never part along z.
constexpr float kFlatHalfDepth = 100;
// Lowest size and mass, since Bullet would take a mass of 0 for a body that cannot be pushed.
constexpr float kSmallestSize = 0.001f;
/// Rounding makes the size of a turning object waver by less than this.
constexpr float kSizeTolerance = 1e-4f;
/// A collider that goes faster, in units a second, was put in its new place and did not travel.
constexpr float kFastestPush = 100;
// Bullet lets a body fall asleep once it has stayed below both limits for a while.
constexpr float kRestingSpeed = 0.15f;
constexpr float kRestingSpin = 0.4f;

RigidBody* BodyAbove(const Object& start) {
  // The search starts at the object itself and passes over disabled bodies, so the nearest enabled
  // one owns the collider.
  for (const Object* object = &start; object; object = object->parent()) {
    RigidBody* body = object->Get<RigidBody>();
    if (body && body->enabled()) return body;
  }
  return nullptr;
}

float SimulatedMass(const RigidBody& body) {
  return body.isKinematic ? 0 : std::max(body.mass, kSmallestSize);
}

// Gives a box's half extents, so a box 2 wide at scale 0.5 measures 0.5. For a ring, x is its
// radius and y and z are the tube's, all scaled by x alone. Any other collider becomes a sphere
// around the larger of its x and y extents.
std::pair<Shape, Vec3> Measure(const Collider& collider) {
  const Vec3 scale = glm::abs(collider.object().worldScale());
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    return {Shape::Box, glm::abs(box->size) * scale / 2.0f};
  }
  if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
    return {Shape::Box, Vec3(glm::abs(box->size) * Vec2(scale) / 2.0f, kFlatHalfDepth)};
  }
  if (const auto* ring = dynamic_cast<const RingCollider*>(&collider)) {
    return {Shape::Ring, Vec3(ring->radius, ring->tubeRadius, ring->tubeRadius) * scale.x};
  }
  const Vec3 extents = collider.bounds().extents();
  return {Shape::Sphere, Vec3(std::max(extents.x, extents.y))};
}

std::unique_ptr<btCollisionShape> MakeSegment(const Solid::Build& build) {
  if (build.shape != Shape::Ring) return nullptr;
  // The side of a 16-sided polygon drawn around the ring's circle, so neighboring capsules meet at
  // the corners: radius 1 gives about 0.398.
  const double length = 2 * build.size.x * std::tan(std::numbers::pi / kRingSegments);
  return std::make_unique<btCapsuleShapeZ>(build.size.y, length);
}

std::unique_ptr<btCollisionShape> MakeShape(const Solid::Build& build, btCollisionShape* segment) {
  if (build.shape == Shape::Box) return std::make_unique<btBoxShape>(ToBullet(build.size));
  if (build.shape != Shape::Ring) return std::make_unique<btSphereShape>(build.size.x);

  auto ring = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
  for (int i = 0; i < kRingSegments; ++i) {
    const btQuaternion turn({0, 1, 0}, 2 * std::numbers::pi * i / kRingSegments);
    // Each capsule lies along z, then is moved out along x and turned about y, which sets it along
    // the circle. With i = 4 it sits at (0, 0, -radius). All children share one segment, which the
    // compound does not own, so the solid has to keep it alive.
    ring->addChildShape(btTransform(turn, quatRotate(turn, {build.size.x, 0, 0})), segment);
  }
  return ring;
}

btVector3 InertiaOf(const btCollisionShape& shape, float mass) {
  btVector3 inertia(0, 0, 0);
  if (mass > 0) shape.calculateLocalInertia(mass, inertia);
  return inertia;
}

}  // namespace

Solid::Build Solid::Build::Of(Collider& collider) {
  const Object& object = collider.object();
  RigidBody* body = BodyAbove(object);
  // Only the collider found on the body's own object carries its mass. Others below it get mass 0
  // and follow their objects.
  const bool shapesBody = body && body->object().Get<Collider>() == &collider;
  const auto [shape, size] = Measure(collider);
  return {.collider = &collider,
          .body = body,
          .shape = shape,
          .size = glm::max(size, kSmallestSize),
          .mass = shapesBody ? SimulatedMass(*body) : 0,
          .layer = object.layer,
          .isFlat = dynamic_cast<Collider2D*>(&collider) != nullptr,
          .isTrigger = collider.isTrigger};
}

Solid::Build Solid::Build::Of(RigidBody& body) {
  return {.body = &body,
          .size = Vec3(0.5f),
          .mass = SimulatedMass(body),
          .isFlat = dynamic_cast<RigidBody2D*>(&body) != nullptr};
}

// A solid is replaced as soon as this fails. Bullet keeps pairs it has already filtered, and mass
// and shape are fixed when the solid is built, so a change in any of these needs a new one.
bool Solid::Build::Matches(const Build& other) const {
  return collider.get() == other.collider.get() && body.get() == other.body.get() &&
         shape == other.shape && glm::distance(size, other.size) < kSizeTolerance &&
         mass == other.mass && layer == other.layer && isTrigger == other.isTrigger;
}

Solid::Solid(const Build& build, btDiscreteDynamicsWorld& world)
    : build_(build),
      world_(world),
      segment_(MakeSegment(build)),
      shape_(MakeShape(build, segment_.get())),
      rigid_(build.mass, nullptr, shape_.get(), InertiaOf(*shape_, build.mass)) {
  // Set before the body joins the world, because the pair filter finds the solid through this
  // pointer.
  rigid_.setUserPointer(this);
  // Keeps the world from giving the body its own gravity on joining; BeginDynamicStep() sets one
  // for each body.
  rigid_.setFlags(BT_DISABLE_WORLD_GRAVITY);
  rigid_.setSleepingThresholds(kRestingSpeed, kRestingSpin);
  if (!isDynamic()) rigid_.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  Put(ObjectPose());
  world_.addRigidBody(&rigid_);
}

// The world holds a plain pointer to rigid_, so it must let go before the member is destroyed.
Solid::~Solid() { world_.removeRigidBody(&rigid_); }

const Solid& Solid::Of(const btCollisionObject& object) {
  return *static_cast<const Solid*>(object.getUserPointer());
}

bool Solid::CanMeet(const Solid& other) const {
  const Build& theirs = other.build_;
  // Two colliders without a body compare equal here, so they never meet, just like two parts of
  // one body.
  return (build_.layer & theirs.layer) && build_.isFlat == theirs.isFlat &&
         build_.body.get() != theirs.body.get();
}

bool Solid::Overlaps(const Solid& other) const {
  // A ring is a compound and not convex, so no overlap is found for it.
  if (!shape_->isConvex() || !other.shape_->isConvex()) return false;
  const btTransform& here = rigid_.getWorldTransform();
  const btTransform& there = other.rigid_.getWorldTransform();
  btVector3 low, high, otherLow, otherHigh;
  shape_->getAabb(here, low, high);
  other.shape_->getAabb(there, otherLow, otherHigh);
  if (!TestAabbAgainstAabb2(low, high, otherLow, otherHigh)) return false;

  // The distance is that between the shapes' cores, which their margins surround.
  btGjkEpaSolver2::sResults gap;
  const bool coresApart = btGjkEpaSolver2::Distance(
      static_cast<const btConvexShape*>(shape_.get()), here,
      static_cast<const btConvexShape*>(other.shape_.get()), there, {1, 0, 0}, gap);
  // A sphere's core is its center and its margin its radius: radii 1 and 0.5 with centers 1.4
  // apart overlap, as 1.4 <= 1.5. Distance() returns false when the cores themselves intersect.
  return !coresApart || gap.distance <= shape_->getMargin() + other.shape_->getMargin();
}

Vec3 Solid::VelocityAt(const btVector3& point) const {
  return FromBullet(rigid_.getVelocityInLocalPoint(point - rigid_.getCenterOfMassPosition()));
}

void Solid::BeginStep(float seconds) {
  if (isDynamic()) return BeginDynamicStep();
  if (build_.body && build_.body->isKinematic) build_.body->Stop();
  BeginFollowingStep(seconds);
}

void Solid::BeginDynamicStep() {
  const RigidBody& body = *build_.body;
  const bool wasMoved = WasObjectMoved();
  // Other code has moved the object since the solid last did, so the body jumps there instead of
  // overwriting the move at the end of the step.
  if (wasMoved) {
    Put(ObjectPose());
    world_.updateSingleAabb(&rigid_);
  }
  from_ = to_;
  // Bullet does not move a sleeping body, so any change from outside has to wake it. EndStep()
  // copied Bullet's velocities to the body, so a difference means that someone has set them.
  if (wasMoved || body.force_ != Vec3() || body.torque_ != Vec3() ||
      body.velocity != FromBullet(rigid_.getLinearVelocity()) ||
      body.angularVelocity != FromBullet(rigid_.getAngularVelocity())) {
    rigid_.activate();
  }

  // A frozen axis has 1 in the constraints and so a factor of 0. Flat bodies slide in x and y and
  // turn about z only.
  const Vec3 slides = (1.0f - body.constraints.position) * Vec3(1, 1, !build_.isFlat);
  const Vec3 turns = (1.0f - body.constraints.rotation) * Vec3(!build_.isFlat, !build_.isFlat, 1);
  rigid_.setLinearFactor(ToBullet(slides));
  rigid_.setAngularFactor(ToBullet(turns));
  // The factors hold back impulses but not speed the body already has, so the velocity is masked
  // as well.
  rigid_.setLinearVelocity(ToBullet(body.velocity * slides));
  rigid_.setAngularVelocity(ToBullet(body.angularVelocity * turns));
  rigid_.setGravity({0, -Physics::kGravity * body.gravityScale, 0});
  // Bullet multiplies velocity by (1 - damping) to the power of the time, which makes this
  // exp(-drag * time), however many parts the step has.
  rigid_.setDamping(1 - std::exp(-body.drag), 1 - std::exp(-body.angularDrag));
}

void Solid::BeginFollowingStep(float seconds) {
  from_ = to_;
  to_ = ObjectPose();
  // In a step of 0.02 seconds, a move of more than 2 units is a jump. Put() makes both poses
  // equal, so the velocity below is 0 and nothing is pushed.
  if (glm::distance(from_.center, to_.center) > kFastestPush * seconds) {
    Put(to_);
    world_.updateSingleAabb(&rigid_);
  }

  btVector3 velocity(0, 0, 0);
  btVector3 spin(0, 0, 0);
  const bool moves = from_.center != to_.center || from_.rotation != to_.rotation;
  if (moves) {
    btTransformUtil::calculateVelocity(ToTransform(from_), ToTransform(to_), seconds, velocity,
                                       spin);
  }
  rigid_.setLinearVelocity(velocity);
  rigid_.setAngularVelocity(spin);
  // One that is awake keeps all that it touches awake.
  rigid_.forceActivationState(moves ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

float Solid::thickness() const { return std::min({build_.size.x, build_.size.y, build_.size.z}); }

float Solid::speed() const {
  // The farthest corner in the xy plane adds its turning speed: half extents 3 and 4 reach 5, so
  // speed 1 and spin 2 give 11. A sphere's surface stays in place as it spins.
  const float reach = build_.shape == Shape::Sphere ? 0 : glm::length(Vec2(build_.size));
  return static_cast<float>(rigid_.getLinearVelocity().length() +
                            rigid_.getAngularVelocity().length() * reach);
}

void Solid::BeginPart(float fraction) {
  if (isDynamic()) {
    // Bullet clears forces after every stepSimulation() call, so they are applied anew in each
    // part.
    rigid_.applyCentralForce(ToBullet(build_.body->force_));
    rigid_.applyTorque(ToBullet(build_.body->torque_));
  } else if (rigid_.isActive()) {
    // Puts a moving follower where it should be when the part ends; the last fraction is 1, so it
    // arrives exactly.
    rigid_.setWorldTransform(ToTransform(PoseAt(fraction)));
  }
}

void Solid::EndStep() {
  if (!isDynamic()) return;
  RigidBody& body = *build_.body;
  body.velocity = FromBullet(rigid_.getLinearVelocity());
  body.angularVelocity = FromBullet(rigid_.getAngularVelocity());
  // A force lasts for one step and has to be added again for the next.
  body.force_ = body.torque_ = {};
  body.isAsleep_ = !rigid_.isActive();

  to_ = {FromBullet(rigid_.getCenterOfMassPosition()), FromBullet(rigid_.getOrientation())};
  // Simulation happens at z = 0, so the object gets back the depth it had.
  if (build_.isFlat) to_.center.z = from_.center.z;
  MoveObject(to_);
}

void Solid::Show(float fraction) {
  const RigidBody* body = build_.body;
  // The body may have been destroyed, switched off or made kinematic since the last step, and the
  // solid learns of it only in the next.
  if (!isDynamic() || !body || !body->isActive() || body->isKinematic) return;
  // An object moved by other code stays put, so the next step can notice. MoveObject() records the
  // shown pose, which therefore does not count as such a move.
  if (!WasObjectMoved()) MoveObject(PoseAt(fraction));
}

Object& Solid::object() const {
  return build_.collider ? build_.collider->object() : build_.body->object();
}

Vec3 Solid::centerOffset() const {
  return build_.collider ? build_.collider->center * object().worldScale() : Vec3();
}

Solid::Pose Solid::ObjectPose() const {
  const Quat rotation = object().rotation();
  return {object().position() + rotation * centerOffset(), rotation};
}

void Solid::MoveObject(const Pose& pose) {
  // Undoes what ObjectPose() adds: the solid is centered on the collider, which may lie away from
  // the object's origin.
  object().SetPosition(pose.center - pose.rotation * centerOffset());
  object().SetRotation(pose.rotation);
  // Read back instead of computed, so rounding in the setters does not look like a move. Local
  // values also keep a moving parent from counting as one.
  leftAt_ = object().localPosition();
  leftTurned_ = object().localRotation();
}

bool Solid::WasObjectMoved() const {
  return object().localPosition() != leftAt_ || object().localRotation() != leftTurned_;
}

Solid::Pose Solid::PoseAt(float fraction) const {
  return {from_.center + (to_.center - from_.center) * fraction,
          from_.rotation == to_.rotation ? to_.rotation
                                         : glm::slerp(from_.rotation, to_.rotation, fraction)};
}

btTransform Solid::ToTransform(const Pose& pose) const {
  return btTransform(ToBullet(pose.rotation).normalized(),
                     ToBullet(build_.isFlat ? WithZ(pose.center, 0) : pose.center));
}

void Solid::Put(const Pose& pose) {
  from_ = to_ = pose;
  leftAt_ = object().localPosition();
  leftTurned_ = object().localRotation();
  // For a kinematic body the next call copies the current world transform into Bullet's
  // interpolation state, so the new one has to be in place first.
  rigid_.setWorldTransform(ToTransform(pose));
  rigid_.setCenterOfMassTransform(ToTransform(pose));
}

}  // namespace game::inline engine
