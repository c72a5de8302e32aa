// The classes of this folder that scenes and prefabs can name.
#pragma once

namespace game::mahjong {

void RegisterComponents();

}  // namespace game::mahjong
