// The classes of this folder that scenes and prefabs can name.
#pragma once

namespace game::ui {

void RegisterComponents();

}  // namespace game::ui
