// The scene's light and fog, which work on meshes. Of each, the first active one counts.
#pragma once

#include "engine/scene/component.h"

namespace game::inline engine {

/// The light on one camera's view. The defaults leave a surface that faces the camera its own
/// colour.
struct Lighting {
  Vec3 direction;  ///< In which the light travels, in the world.
  Color color{0.52f, 0.51f, 0.49f};
  Color ambient{0.61f, 0.62f, 0.64f};

  Color fogColor = kClear;
  float fogStart = 0;
  float fogEnd = 1;

  bool operator==(const Lighting&) const = default;
};

class Camera;
Lighting LightingFor(const Camera& camera);

/// Sunlight along the object's z axis. Without one, light comes over the camera's left shoulder.
class Light : public Component {
 public:
  Color color = Lighting{}.color;
  /// What every surface gets, whichever way it faces.
  Color ambient = Lighting{}.ambient;

  static void Describe(Schema<Light>& schema);
};

/// Fades lit meshes into a colour with their distance in front of the camera.
class SceneFog : public Component {
 public:
  Color color;  ///< Its alpha is how thick the fog gets.
  float start = 20;
  float end = 200;

  static void Describe(Schema<SceneFog>& schema);
};

}  // namespace game::inline engine
