// Brush: what a renderer draws itself with, for one camera in one frame.
#pragma once

#include <array>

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
};

class Brush {
 public:
  virtual const Camera& camera() const = 0;
  /// How many screen pixels a unit covers at that point.
  virtual float PixelsPerUnitAt(Vec3 worldPoint) const = 0;

  /// What one renderer adds is drawn in the order given.
  virtual void Add(const Quad& quad) = 0;
  virtual void Add(const Mesh& mesh, const Mat4& toWorld, const Material& material) = 0;

 protected:
  ~Brush() = default;
};

}  // namespace game::inline engine
