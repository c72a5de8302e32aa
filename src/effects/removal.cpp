/*
 * Counts down game time each frame and destroys the object once the time is up and `MayGo` agrees.
 */
#include "effects/removal.h"

#include "engine/render/renderer.h"
#include "engine/render/visibility.h"
#include "engine/scene/time.h"

namespace game::effects {

void RCGRemoveAfter::OnFrame() {
  removeAfter -= Time::delta();
  // While `MayGo` refuses, the time runs on below 0 and the question is put again each frame.
  if (removeAfter <= 0 && MayGo()) object().Destroy();
}

void RCGRemoveAfter::Describe(Schema<RCGRemoveAfter>& schema) {
  schema.Field("removeAfter", &RCGRemoveAfter::removeAfter);
}

void VPK::VPKRemoveAfter::OnBegin() {
  hasRenderer = object().Get<Renderer>() != nullptr;
  // Without a renderer `MayGo` does not wait for `hasBecameInvisible`, so nothing has to be
  // watched.
  if (hasRenderer) VisibilityWatcher::Watch(object());
}

}  // namespace game::effects
