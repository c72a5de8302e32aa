// Brush: what a renderer draws itself with, for one camera in one frame.
#pragma once

#include <array>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/material.h"

namespace game::inline engine {

class Camera;
struct Mesh;

/// A flat, blended piece of a texture. Corners run bottom left, bottom right, top right, top left.
struct Quad {
  std::array<Vec3, 4> corners;       ///< In the world.
  const Texture* texture = nullptr;  ///< Null for plain colour.
  Rect uv{0, 0, 1, 1};
  Color color;
  std::optional<Color> rightColor;  ///< If given, `color` fades to it from left to right.

  bool operator==(const Quad&) const = default;
};

class Brush {
 public:
  virtual const Camera& camera() const = 0;
  /// How many screen pixels a unit covers at that point.
  virtual float PixelsPerUnitAt(Vec3 worldPoint) const = 0;

  /// What one renderer adds is drawn in the order given. Textures and meshes have to last
  /// until the frame has been drawn.
  virtual void Add(const Quad& quad) = 0;
  virtual void Add(const Mesh& mesh, const Mat4& toWorld, const Material& material) = 0;

 protected:
  ~Brush() = default;
};

}  // namespace game::inline engine
