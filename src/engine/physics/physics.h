// The simulation of rigid bodies, and what it tells components.
//
// Two colliders meet when they are on the same layer, both are 3D or both 2D, and one of them is on
// or below a rigid body. A collider without a body stands firm, and pushes bodies aside when its
// object moves. However fast a body goes, it passes through nothing unnoticed.
//
// OnContact and the trigger hooks run after each step, on both objects and on the bodies above
// them, in the order in which things happened and otherwise in tree order. A collider that is
// switched off or removed leaves without an OnTriggerExit. Between steps a body is shown part of
// the way along its last one. A scene without bodies has no simulation at all.
#pragma once

#include "engine/base/math.h"

namespace game::inline engine {

struct Contact {
  Vec3 point;
  Vec3 normal;      ///< Away from the other collider.
  float speed = 0;  ///< At which the two were closing.
};

class Physics {
 public:
  /// Downwards, in units a second squared, in 2D and 3D alike.
  static constexpr float kGravity = 9.81f;

  /// The contact that the running OnContact is about.
  static const Contact& contact();

 private:
  friend class Engine;

  static void Step();
  /// Puts the bodies where they are to be seen in this frame.
  static void Show();
};

}  // namespace game::inline engine
