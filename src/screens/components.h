// The classes of this folder that scenes and prefabs can name.
#pragma once

namespace game::screens {

void RegisterComponents();

}  // namespace game::screens
