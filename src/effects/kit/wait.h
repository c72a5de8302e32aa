// The delay of the kit's buttons and of its camera shake.
#pragma once

#include "engine/scene/routine.h"

namespace game::effects::VPK {

/// In game time, so it lasts for as long as the game is paused.
constexpr Delay WaitASec(float time) { return Seconds(time); }

}  // namespace game::effects::VPK
