/*
 * Looks up the box collider that backgrounds measure against, and logs renderer bounds.
 */
#include "effects/background_box.h"

#include "engine/scene/world.h"

namespace game::effects {

BackgroundBox BackgroundBox::For(const Component& user, const Object* chosen) {
  BackgroundBox box;
  // The search by name runs only when nothing was chosen; a chosen object that lacks the collider
  // yields an empty box.
  box.collider_ = chosen ? chosen->Get<BoxCollider2D>() : Find<BoxCollider2D>("GameBgrBounds");
  if (!box) LogError("{} has no background box", user.object().path());
  return box;
}

void LogRendererBounds(const Bounds& bounds) {
  Log("rendererBounds=center ({}, {}, {}) size ({}, {}, {})", bounds.center.x, bounds.center.y,
      bounds.center.z, bounds.size.x, bounds.size.y, bounds.size.z);
}

}  // namespace game::effects
