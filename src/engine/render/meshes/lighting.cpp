/*
 * Settles the light and fog for one camera's view. It begins with a light that turns with the
 * camera, then lets the first enabled Light and the first enabled SceneFog each replace their
 * part.
 */
#include "engine/render/meshes/lighting.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace game::inline engine {
namespace {

constexpr Vec3 kOverTheShoulder{0.36f, -0.555f, 0.75f};

template <class T>
const T* FirstEnabled() {
  for (const T* component : FindAll<T>()) {
    if (component->enabled()) return component;
  }
  return nullptr;
}

}  // namespace

Lighting LightingFor(const Camera& camera) {
  Lighting lighting{.direction = camera.object().rotation() * kOverTheShoulder};
  if (const Light* light = FirstEnabled<Light>()) {
    // Replaces the whole struct, fog included, which goes back to its defaults. The scene's fog
    // therefore has to be filled in after this.
    lighting = {light->object().rotation() * kForward, light->color, light->ambient};
  }
  if (const SceneFog* fog = FirstEnabled<SceneFog>()) {
    lighting.fogColor = fog->color;
    lighting.fogStart = fog->start;
    lighting.fogEnd = fog->end;
  }
  return lighting;
}

void Light::Describe(Schema<Light>& schema) {
  schema.Base<Component>().Field("color", &Light::color).Field("ambient", &Light::ambient);
}

void SceneFog::Describe(Schema<SceneFog>& schema) {
  schema.Base<Component>()
      .Field("color", &SceneFog::color)
      .Field("start", &SceneFog::start)
      .Field("end", &SceneFog::end);
}

}  // namespace game::inline engine
