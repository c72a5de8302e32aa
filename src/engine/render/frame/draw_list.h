// DrawList: a picture arranged for a graphics device, in as few draw calls as its order allows.
//
// Things change places to share a call only where they do not overlap on the screen, so the pixels
// are those of drawing them one by one.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/frame/clip_area.h"
#include "engine/render/frame/picture.h"

namespace game::inline engine {

struct QuadVertex {
  Vec4 position;  ///< In clip space.
  Vec2 uv;
  std::array<std::uint8_t, 4> color;  ///< Premultiplied.
};

struct MeshInstance {
  Mat4 toWorld;
  Color color;
};

/// What everything in one draw call has in common.
struct DrawState {
  const Mesh* mesh = nullptr;  ///< Null for quads.
  bool blends = false;
  bool mirrored = false;  ///< The mesh's triangles run clockwise.
  Material material;      ///< Always white. Of this, quads use only the texture.

  /// Whether it hides what is behind it, whatever the order of drawing.
  bool isSolid() const { return mesh && !blends; }
  bool operator==(const DrawState&) const = default;
};

/// How a mesh is drawn, but for its place and colour.
DrawState StateOf(const Picture::PlacedMesh& placed);
/// The states of a layer's solid meshes, in the order in which they first come. Their batches are
/// drawn in the reverse order, and where two solids lie at one depth the one drawn last shows.
std::vector<DrawState> SolidStates(const Picture::Layer& layer);

/// One draw call.
struct Batch {
  DrawState state;
  std::vector<QuadVertex> vertices;  ///< Four to a quad, in the order of its corners.
  std::vector<MeshInstance> instances;
  ClipArea area;  ///< Of all of them.

  int triangleCount() const;
};

/// All that one camera draws, with the solid batches first.
struct Pass {
  View view;
  std::vector<Batch> batches;

  bool hasSolids() const { return !batches.empty() && batches.front().state.isSolid(); }
};

struct DrawList {
  /// Of the whole window.
  explicit DrawList(const Picture& picture);

  Vec2 windowSize;
  std::vector<Pass> passes;
  /// What is drawn of the window, in whole pixels from its bottom left, none overlapping. The
  /// rest is what the last list drew.
  std::vector<Rect> areas;
};

}  // namespace game::inline engine
