// Mesh: coloured triangles, and the renderer that shows them.
//
// A named mesh is a file of simple shapes under meshes/ (see docs/art.md). "quad" (facing -z),
// "cube", "sphere" and "cylinder" (along y) are each one unit across.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"

namespace game::inline engine {

struct Mesh {
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;
  };

  std::vector<Vertex> vertices;
  /// Three to a triangle, anticlockwise as seen from its front.
  std::vector<std::uint32_t> indices;

  /// Both are set by Commit. No two states of any meshes have the same revision.
  Bounds bounds;
  std::uint64_t revision = 0;

  /// Has to follow any change for it to show.
  void Commit();

  static const Mesh* Load(std::string_view name);
};

/// Shows a mesh, lit unless its material says otherwise. Renderers whose meshes are the same and
/// whose materials differ only in colour are drawn together.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer();

  const Mesh* mesh = nullptr;
  Color color;

  /// A mesh for code to shape, which this renderer then shows in place of `mesh`. It starts as a
  /// copy of that.
  Mesh& ownMesh();

  Bounds localBounds() const override;
  void Draw(Brush& brush) override;

  static void Describe(Schema<MeshRenderer>& schema);

 protected:
  bool NoteLook() override;

 private:
  struct Look {
    const Mesh* mesh = nullptr;
    std::uint64_t meshRevision = 0;
    Material material;
    int textureRevisions = 0;
    Color color;

    bool operator==(const Look&) const = default;
  };

  const Mesh* shownMesh() const { return ownMesh_ ? ownMesh_.get() : mesh; }

  std::unique_ptr<Mesh> ownMesh_;
  Look noted_;
};

}  // namespace game::inline engine
