// The classes of this folder that scenes and prefabs can name.
#pragma once

namespace game::dots {

void RegisterComponents();

}  // namespace game::dots
