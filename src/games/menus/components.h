// The classes of this folder that scenes and prefabs can name.
#pragma once

namespace game::menus {

void RegisterComponents();

}  // namespace game::menus
