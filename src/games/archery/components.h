// The classes of this folder that scenes and prefabs can name.
#pragma once

namespace game::archery {

void RegisterComponents();

}  // namespace game::archery
