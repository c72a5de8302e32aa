// The classes of the engine that scenes and prefabs can name.
#pragma once

namespace game::inline engine {

void RegisterEngineComponents();

}  // namespace game::inline engine
