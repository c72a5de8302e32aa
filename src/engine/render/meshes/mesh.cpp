/*
 * Loads named meshes, measures them and hands them to the brush. A file is built once through the
 * asset cache, under a guard against including itself, while a renderer may instead own a mesh
 * that code shapes. Drawing, bounds and change detection all go through shownMesh, so they agree
 * on which of the two counts.
 */
#include "engine/render/meshes/mesh.h"

#include <algorithm>

#include "engine/base/process_wide.h"
#include "engine/data/assets.h"
#include "engine/render/meshes/mesh_shapes.h"

namespace game::inline engine {
namespace {

/// Lasts while a mesh file is being built, and refuses to begin the same file again meanwhile.
class Building {
 public:
  explicit Building(std::string_view name) {
    if (std::ranges::count(names_, name) > 0) {
      throw DataError(fmt::format("the mesh \"{}\" includes itself", name));
    }
    names_.push_back(name);
  }
  Building(const Building&) = delete;
  Building& operator=(const Building&) = delete;
  // Builds nest, so the last name is the one that ends.
  ~Building() { names_.pop_back(); }

 private:
  static inline auto& names_ = ProcessWide<std::vector<std::string_view>>();
};

}  // namespace

void Mesh::Commit() {
  // Not ProcessWide: loaded meshes outlast an engine, so the count must never start again.
  static std::uint64_t lastRevision = 0;
  revision = ++lastRevision;

  // Starting from a vertex rather than the origin keeps the box tight: x from 2 to 4 gives centre
  // 3 and size 2. An empty mesh gets a box of no size.
  Vec3 low = vertices.empty() ? Vec3() : vertices.front().position;
  Vec3 high = low;
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  bounds = {(low + high) / 2.0f, high - low};
}

const Mesh* Mesh::Load(std::string_view name) {
  return CachedAsset<Mesh>(name, [name] {
    // Has to live until BuildMesh returns, so that a file included on the way finds the names of
    // those around it.
    const Building building(name);
    return BuildMesh(DataNode::Load(RequireAsset("meshes", name, "xml")));
  });
}

MeshRenderer::MeshRenderer() { material_->shader = Shader::Lit; }

Mesh& MeshRenderer::ownMesh() {
  if (!ownMesh_) ownMesh_ = std::make_unique<Mesh>(mesh ? *mesh : Mesh{});
  return *ownMesh_;
}

Bounds MeshRenderer::localBounds() const { return shownMesh() ? shownMesh()->bounds : Bounds{}; }

void MeshRenderer::Draw(Brush& brush) {
  if (!shownMesh()) return;
  // Tints a copy, since other renderers may share the material.
  Material tinted = *material_;
  tinted.color = tinted.color * color;
  brush.Add(*shownMesh(), object().matrix(), tinted);
}

bool MeshRenderer::NoteLook() {
  const Mesh* shown = shownMesh();
  const auto revision = [](const Texture* texture) { return texture ? texture->revision : 0; };
  return Note(noted_, {shown, shown ? shown->revision : 0, *material_,
                       revision(material_->texture) + revision(material_->secondTexture), color});
}

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
  schema.Base<Renderer>().Field("mesh", &MeshRenderer::mesh).Field("color", &MeshRenderer::color);
}

}  // namespace game::inline engine
