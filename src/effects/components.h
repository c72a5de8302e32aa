// The classes of this folder that scenes and prefabs can name.
#pragma once

namespace game::effects {

void RegisterComponents();

}  // namespace game::effects
