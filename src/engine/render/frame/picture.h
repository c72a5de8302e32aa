// Picture: all that one frame shows, in drawing order. Equal pictures come out as equal pixels.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/render/brush.h"
#include "engine/render/meshes/lighting.h"

namespace game::inline engine {

/// How one camera looks at the scene.
struct View {
  Rect viewport;  ///< In whole pixels of the window, from its bottom left.
  Color background;
  Mat4 toView;
  Mat4 toClip;  ///< From the world.
  /// The camera's position with w = 1 or, if it is orthographic, the way to it with w = 0.
  Vec4 eye;
  Lighting lighting;

  bool operator==(const View&) const = default;
};

struct Picture {
  /// The revisions make a picture differ when only the contents of a texture or mesh do.
  struct PlacedQuad {
    Quad quad;
    int textureRevision = 0;

    bool operator==(const PlacedQuad&) const = default;
  };

  struct PlacedMesh {
    const Mesh* mesh = nullptr;
    Mat4 toWorld;
    Material material;
    std::uint64_t meshRevision = 0;
    int textureRevision = 0;

    bool operator==(const PlacedMesh&) const = default;
  };

  struct Layer {
    View view;
    std::vector<std::variant<PlacedQuad, PlacedMesh>> items;

    bool operator==(const Layer&) const = default;
  };

  Vec2 windowSize;
  std::vector<Layer> layers;  ///< One for each camera, the lowest first.

  /// Becomes the picture of the running scene, reusing its memory.
  void Record();

  bool operator==(const Picture&) const = default;
};

}  // namespace game::inline engine
