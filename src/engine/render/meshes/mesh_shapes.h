// Meshes from text: the shapes that docs/art.md lists, placed, coloured and merged.
#pragma once

#include "engine/data/data_node.h"
#include "engine/render/meshes/mesh.h"

namespace game::inline engine {

/// The committed mesh that a <Mesh> element describes. Throws DataError.
Mesh BuildMesh(const DataNode& root);

}  // namespace game::inline engine
