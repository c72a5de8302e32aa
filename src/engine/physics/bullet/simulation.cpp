/*
 * Runs physics steps on a Bullet world and returns the hooks that the meeting colliders have to be
 * told. A step first rebuilds the list of solids from the scene, then cuts the time into parts,
 * advances Bullet once for each, and collects new contacts and trigger changes after every part.
 * Contacts come from Bullet's own manifolds, caught just before they are solved, while triggers
 * are kept out of Bullet's pairs and tested here. The touching and overlapping lists outlive the
 * step, so that beginnings and ends can be told from what merely goes on.
 */
#include "engine/physics/bullet/simulation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/solid.h"
#include "engine/scene/world.h"

namespace game::inline engine {
namespace {

/// A step is cut into parts, in each of which a body goes at most this share of its thickness.
/// Bullet's own swept collision would do with fewer, but it takes the bounce out of fast hits.
constexpr float kLongestStride = 0.3f;
constexpr int kFewestParts = 4;
// Bounds the cost of a step; beyond it a body may go further in one part than the stride allows.
constexpr int kMostParts = 200;

/// Slower hits, in units a second, do not bounce, so that things come to rest.
constexpr float kSlowestBounce = 0.8f;
constexpr double kWorldReach = 10'000;
constexpr int kMostSolids = 4096;
// Bullet allocates these pools up front, and goes to the heap when one is full.
constexpr int kPooledContacts = 256;

bool IsSamePair(const Meeting& a, const Meeting& b) {
  // Compares without regard to order, so A meeting B equals B meeting A.
  return std::minmax({a.first.collider.get(), a.second.collider.get()}) ==
         std::minmax({b.first.collider.get(), b.second.collider.get()});
}

bool Holds(const std::vector<Meeting>& meetings, const Meeting& wanted) {
  return std::ranges::any_of(meetings, [&](const Meeting& m) { return IsSamePair(m, wanted); });
}

// Stores handles to colliders and bodies instead of the solids, because the lists of meetings are
// kept across steps while MirrorScene() may destroy solids.
Meeting Between(const Solid& first, const Solid& second, void (Component::*hook)(Collider&)) {
  return {hook,
          {first.build().collider, first.build().body},
          {second.build().collider, second.build().body}};
}

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

/// What Bullet's world is made of, which has to exist before it.
struct Machinery : btOverlapFilterCallback {
  // Bullet asks when two boxes begin to overlap. At least one side must be dynamic, as two
  // followers cannot push each other. Triggers are refused because ReportOverlaps() tests them
  // separately, so they cause no collision response.
  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
    const Solid& a = Solid::Of(*static_cast<btCollisionObject*>(first->m_clientObject));
    const Solid& b = Solid::Of(*static_cast<btCollisionObject*>(second->m_clientObject));
    return (a.isDynamic() || b.isDynamic()) && !a.build().isTrigger && !b.build().isTrigger &&
           a.CanMeet(b);
  }

  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  // The tree broadphase sorts its nodes by address, which would make runs differ.
  bt32BitAxisSweep3 broadphase{btVector3(-1, -1, -1) * kWorldReach,
                               btVector3(1, 1, 1) * kWorldReach, kMostSolids, nullptr,
                               /*disableRaycastAccelerator=*/true};
  btSequentialImpulseConstraintSolver solver;
};

}  // namespace

// Machinery is the first base, so its parts are built before the Bullet world that gets pointers
// to them, and destroyed after it.
class Simulation::Dynamics : private Machinery, public btDiscreteDynamicsWorld {
 public:
  Dynamics() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    getPairCache()->setOverlapFilterCallback(this);
    // Boxes of sleeping solids are then not refreshed in each part, which is why Solid updates the
    // box itself whenever it puts one somewhere else.
    setForceUpdateAllAabbs(false);
    getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
    // Pushing overlapping shapes apart must never add to their speed.
    getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
  }

  /// What touched in the latest part of a step, by the tree order of the two.
  std::map<std::pair<int, int>, Meeting> contacts;

 private:
  /// Solids set the velocities of what follows an object.
  void saveKinematicState(btScalar) override {}

  // Bullet calls this after it has found the contacts and before it solves them. Bounce and
  // friction set here therefore count in the same part, and the recorded speeds are those before
  // the hit.
  void solveConstraints(btContactSolverInfo& info) override {
    contacts.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
      for (int j = 0; j < manifold.getNumContacts(); ++j) {
        Prepare(manifold.getContactPoint(j), Solid::Of(*manifold.getBody0()),
                Solid::Of(*manifold.getBody1()));
      }
    }
    btDiscreteDynamicsWorld::solveConstraints(info);
  }

  void Prepare(btManifoldPoint& point, const Solid& a, const Solid& b) {
    const Collider& first = *a.build().collider;
    const Collider& second = *b.build().collider;
    point.m_combinedRestitution = (first.bounce + second.bounce) / 2;
    point.m_combinedFriction = (first.friction + second.friction) / 2;
    // Bullet takes a remaining hair's breadth off the bounce, so equal hits would bounce unequally.
    point.m_distance1 = std::min<btScalar>(point.m_distance1, 0);

    const btVector3& where = point.getPositionWorldOnB();
    const Vec3 normal = FromBullet(point.m_normalWorldOnB);
    // The normal points from b to a, so a positive speed means closing in: a falling at 5 onto a
    // resting b gives (0 + 5) * 1 = 5.
    const float speed = glm::dot(b.VelocityAt(where) - a.VelocityAt(where), normal);
    // The solid that comes earlier is always first. Swapping the two turns the normal round but
    // leaves the speed, which is the same from either side.
    const bool inOrder = a.order < b.order;
    Meeting meeting = Between(inOrder ? a : b, inOrder ? b : a, &Component::OnContact);
    meeting.contact = {FromBullet(where), inOrder ? normal : -normal, speed};
    // emplace keeps the first point of a pair and drops the others, so a box resting on four
    // corners makes one meeting. The sorted keys give the report a fixed order.
    contacts.emplace(std::minmax(a.order, b.order), std::move(meeting));
  }
};

Simulation::Simulation() : dynamics_(std::make_unique<Dynamics>()) {}

// Members are destroyed in reverse order, so the solids leave the Bullet world before it goes.
Simulation::~Simulation() = default;

// The solids must mirror the scene before BeginStep() reads from it, and PartsFor() needs the
// velocities that BeginStep() sets. Contacts and overlaps are read after each part, since the next
// one overwrites them.
std::vector<Meeting> Simulation::Step(float seconds) {
  MirrorScene();
  for (const auto& solid : solids_) solid->BeginStep(seconds);

  std::vector<Meeting> report;
  const int parts = PartsFor(seconds);
  for (int part = 1; part <= parts; ++part) {
    for (const auto& solid : solids_) solid->BeginPart(static_cast<float>(part) / parts);
    // With no substeps allowed, Bullet advances exactly once by the time given instead of saving
    // up time for steps of its own fixed length.
    dynamics_->stepSimulation(double{seconds} / parts, /*maxSubSteps=*/0);
    ReportContacts(report);
    ReportOverlaps(report);
  }
  for (const auto& solid : solids_) solid->EndStep();

  // Covers all that overlap after the last part, so a pair that has entered in this step and is
  // still inside gets its enter first and then a stay.
  for (const Meeting& overlap : overlapping_) {
    report.push_back({&Component::OnTriggerStay, overlap.first, overlap.second});
  }
  return report;
}

void Simulation::Show(float fraction) {
  for (const auto& solid : solids_) solid->Show(fraction);
}

// Lists what should be simulated now, then reuses each old solid that still matches. A reused one
// keeps its Bullet body, and with it the contacts, velocity and sleep.
void Simulation::MirrorScene() {
  std::vector<Solid::Build> builds;
  LayerMask layersWithBodies = 0;
  for (RigidBody* body : FindAll<RigidBody>()) {
    if (!body->enabled()) continue;
    layersWithBodies |= body->object().layer;
    const Collider* collider = body->object().Get<Collider>();
    // A body without an enabled collider of its own still has to move, so it gets a solid from the
    // body alone.
    if (!collider || !collider->enabled()) builds.push_back(Solid::Build::Of(*body));
  }
  for (Collider* collider : FindAll<Collider>()) {
    // Colliders on layers without an enabled body are left out, which spares Bullet scenery that
    // no such body shares a layer with.
    if (collider->enabled() && (collider->object().layer & layersWithBodies)) {
      builds.push_back(Solid::Build::Of(*collider));
    }
  }

  std::vector<std::unique_ptr<Solid>> old = std::exchange(solids_, {});
  for (const Solid::Build& build : builds) {
    const auto kept = std::ranges::find_if(
        old, [&](const auto& solid) { return solid && solid->build().Matches(build); });
    solids_.push_back(kept != old.end() ? std::move(*kept)
                                        : std::make_unique<Solid>(build, *dynamics_));
    solids_.back()->order = static_cast<int>(solids_.size());
  }

  // The pairs hold plain pointers into solids_, so they are rebuilt whenever that list is.
  triggerPairs_.clear();
  for (const auto& trigger : solids_) {
    if (!trigger->build().isTrigger) continue;
    for (const auto& other : solids_) {
      // Lists two triggers once, from the earlier one: orders 3 and 5 pair up when 3 is the
      // trigger, and not again for 5. The equal case keeps a trigger from pairing with itself.
      const bool isListed = other->build().isTrigger && other->order <= trigger->order;
      if (!isListed && trigger->CanMeet(*other)) {
        triggerPairs_.emplace_back(trigger.get(), other.get());
      }
    }
  }

  const auto isGone = [](const Collider* collider) { return !collider || !collider->isActive(); };
  // Dropped before the overlaps are compared, so a collider that is gone or inactive causes no
  // OnTriggerExit.
  std::erase_if(overlapping_, [&](const Meeting& overlap) {
    return isGone(overlap.first.collider) || isGone(overlap.second.collider);
  });
}

int Simulation::PartsFor(float seconds) const {
  float thinnest = std::numeric_limits<float>::infinity();
  float fastest = 0;
  for (const auto& solid : solids_) {
    if (solid->build().body) thinnest = std::min(thinnest, solid->thickness());
    fastest = std::max(fastest, solid->speed());
  }
  // With a thinnest size of 0.5, a speed of 50 and a step of 0.02 this is 1 / 0.15, rounded up to
  // 7 parts. Without any body the thinnest is infinite, the quotient is 0 and the clamp gives 4.
  const float parts = std::ceil(fastest * seconds / (thinnest * kLongestStride));
  return static_cast<int>(std::clamp<float>(parts, kFewestParts, kMostParts));
}

// Reports a pair only in the part where its contact begins. If the two separate and touch again
// within one step, they are reported again.
void Simulation::ReportContacts(std::vector<Meeting>& report) {
  const std::vector<Meeting> before = std::exchange(touching_, {});
  for (const auto& [order, meeting] : dynamics_->contacts) {
    if (!Holds(before, meeting)) report.push_back(meeting);
    touching_.push_back(meeting);
  }
}

// Compares this part's overlaps with those of the part before, which may belong to the previous
// step: new ones enter, missing ones exit.
void Simulation::ReportOverlaps(std::vector<Meeting>& report) {
  const std::vector<Meeting> before = std::exchange(overlapping_, {});
  for (const auto& [trigger, other] : triggerPairs_) {
    if (!trigger->Overlaps(*other)) continue;
    overlapping_.push_back(Between(*trigger, *other, &Component::OnTriggerEnter));
    if (!Holds(before, overlapping_.back())) report.push_back(overlapping_.back());
  }
  for (const Meeting& overlap : before) {
    if (!Holds(overlapping_, overlap)) {
      report.push_back({&Component::OnTriggerExit, overlap.first, overlap.second});
    }
  }
}

}  // namespace game::inline engine
