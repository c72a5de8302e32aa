// For the screens that stack their bars and lists by the heights of their box colliders.
#pragma once

#include "engine/physics/collider.h"

namespace game::ui {

/// Of its box collider, in world units.
inline float HalfHeightOf(const Object& object) {
  return object.Get<BoxCollider>()->bounds().extents().y;
}

/// Moves it to a world y.
inline void SetY(Object& object, float y) { object.SetPosition(WithY(object.position(), y)); }

}  // namespace game::ui
