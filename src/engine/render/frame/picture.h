// Picture: all that one frame shows, in drawing order. Equal pictures come out as equal pixels, and
// two pictures differ in pixels only within their `Difference`.
#pragma once

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "engine/render/brush.h"
#include "engine/render/meshes/lighting.h"

namespace game::inline engine {

class Camera;
class Renderer;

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
    Bounds meshBounds;  ///< Kept, because the mesh may change or go before the picture does.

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
  /// Whether the running scene would come out as this picture again: none of its cameras and
  /// renderers has changed since it was recorded. Much quicker than recording, and never wrong
  /// when it says so, but it may say no of a scene that looks the same.
  bool IsCurrent();

  /// Equal pictures show the same, however they were recorded.
  bool operator==(const Picture& other) const {
    return windowSize == other.windowSize && layers == other.layers;
  }

  /// Rectangles of whole window pixels that hold every pixel where the two pictures differ, none
  /// if they look the same, at most a few, and none overlapping. When the window's size, a
  /// camera's view or most of the picture differs it is the whole window.
  std::vector<Rect> Difference(const Picture& other) const;

 private:
  struct Sighting {
    Camera* camera;
    LayerMask layers;
    View view;

    bool operator==(const Sighting&) const = default;
  };
  /// What the picture was recorded from.
  struct Source {
    long worldVersion = -1;
    std::vector<Sighting> cameras;
    std::vector<std::pair<Renderer*, std::uint64_t>> looks;
  };

  Source source_;
};

}  // namespace game::inline engine
