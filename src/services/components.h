// The classes of this folder that scenes and prefabs can name.
#pragma once

namespace game::services {

void RegisterComponents();

}  // namespace game::services
