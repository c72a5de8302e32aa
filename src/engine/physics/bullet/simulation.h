// Simulation: a Bullet world that mirrors the scene's colliders and bodies, and reports what meets.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace game::inline engine {

class Solid;

/// Something that two colliders have to be told.
struct Meeting {
  struct Party {
    Handle<Collider> collider;
    Handle<RigidBody> body;
  };

  void (Component::*hook)(Collider&) = nullptr;
  Party first;
  Party second;
  Contact contact;  ///< As the first sees it.
};

class Simulation {
 public:
  Simulation();
  ~Simulation();

  std::vector<Meeting> Step(float seconds);
  /// Puts each body's object that fraction of the way along its latest step.
  void Show(float fraction);

 private:
  class Dynamics;

  void MirrorScene();
  /// How many parts a step needs so that nothing jumps over anything.
  int PartsFor(float seconds) const;
  void ReportContacts(std::vector<Meeting>& report);
  void ReportOverlaps(std::vector<Meeting>& report);

  std::unique_ptr<Dynamics> dynamics_;
  std::vector<std::unique_ptr<Solid>> solids_;  ///< In tree order.
  std::vector<std::pair<const Solid*, const Solid*>> triggerPairs_;
  std::vector<Meeting> touching_;
  std::vector<Meeting> overlapping_;
};

}  // namespace game::inline engine
