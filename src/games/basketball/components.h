// Makes the basketball game's components known to scene data.
#pragma once

namespace game::basketball {

void RegisterComponents();

}  // namespace game::basketball
