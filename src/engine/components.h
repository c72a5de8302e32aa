#pragma once

namespace game::inline engine {

/// Lets data name the engine's own components.
void RegisterEngineComponents();

}  // namespace game::inline engine
