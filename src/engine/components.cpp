#include "engine/components.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace game::inline engine {

void RegisterEngineComponents() {
  RegisterComponents<Camera>();

  RegisterComponents<BoxCollider, SphereCollider, BoxCollider2D, CircleCollider2D>();
}

}  // namespace game::inline engine
