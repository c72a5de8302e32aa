/*
 * Keeps a simulation only while there are rigid bodies, and turns the meetings each step returns
 * into hook calls on components. The contact being announced is shared state, which hooks read
 * through Physics::contact.
 */
#include "engine/physics/physics.h"

#include <memory>

#include "engine/physics/bullet/simulation.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace game::inline engine {
namespace {

auto& simulation = ProcessWide<std::unique_ptr<Simulation>>();
Contact& currentContact = ProcessWide<Contact>();

using Hook = void (Component::*)(Collider&);

// A body on another object than its collider is told as well; when both share an object, it is
// told once.
void Tell(const Meeting::Party& party, Hook hook, Collider& other) {
  const auto run = [&](Component& component) { (component.*hook)(other); };
  party.collider->object().Notify(run);
  if (party.body && &party.body->object() != &party.collider->object()) {
    party.body->object().Notify(run);
  }
}

void Announce(const Meeting& meeting) {
  // An earlier hook may have switched either of them off.
  if (!meeting.first.collider->isActive() || !meeting.second.collider->isActive()) return;
  currentContact = meeting.contact;
  Tell(meeting.first, meeting.hook, *meeting.second.collider);
  // The normal is turned round between the two calls, so that each side sees it pointing away from
  // the other.
  currentContact.normal = -currentContact.normal;
  Tell(meeting.second, meeting.hook, *meeting.first.collider);
}

}  // namespace

const Contact& Physics::contact() { return currentContact; }

void Physics::Step() {
  // Dropping the simulation also drops all it remembered; the next body starts a new one.
  if (FindAll<RigidBody>().empty()) return simulation.reset();
  if (!simulation) simulation = std::make_unique<Simulation>();
  for (const Meeting& meeting : simulation->Step(Time::kPhysicsStep)) Announce(meeting);
}

void Physics::Show() {
  if (simulation) simulation->Show(Time::physicsStepFraction());
}

}  // namespace game::inline engine
