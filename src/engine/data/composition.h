// Writes a scene or prefab out in full: prefabs and their overlays, parameters, Include and Repeat.
// docs/scenes.md describes the format.
#pragma once

#include <string_view>

#include "engine/data/data_node.h"

namespace game::inline engine {

/// What comes back holds only objects and components. Both throw DataError.
DataNode Compose(const DataNode& scene);
DataNode ComposePrefab(std::string_view name);

}  // namespace game::inline engine
