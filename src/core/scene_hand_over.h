// The change from one scene to the next by way of the loading screen.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/process_wide.h"

namespace game::core {

/// The scene that the next loading screen opens. It keeps the last target.
inline std::string& nextSceneName = ProcessWide<std::string>();

/// Leaves the current scene for the loading screen, which goes on to `sceneName`.
void HandOverTo(std::string_view sceneName);

}  // namespace game::core
