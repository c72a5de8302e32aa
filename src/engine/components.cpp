#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/visibility.h"

namespace game::inline engine {

void RegisterEngineComponents() {
  RegisterComponents<Camera, Light, SceneFog, VisibilityWatcher>();
  RegisterComponents<SpriteRenderer, MeshRenderer, LineRenderer>();

  RegisterComponents<BoxCollider, SphereCollider, BoxCollider2D, CircleCollider2D>();

  RegisterComponents<AudioSource>();
}

}  // namespace game::inline engine
