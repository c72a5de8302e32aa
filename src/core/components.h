// The classes of this folder that scenes and prefabs can name.
#pragma once

namespace game::core {

void RegisterComponents();

}  // namespace game::core
