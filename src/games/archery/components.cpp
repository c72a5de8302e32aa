/*
 * Makes the archery components known to the engine in one call.
 */
#include "games/archery/components.h"

#include "games/archery/archer.h"
#include "games/archery/camera_follow_arrow.h"
#include "games/archery/flight.h"
#include "games/archery/level.h"

namespace game::archery {

void RegisterComponents() {
  // The qualifier is needed, as the plain name would find the function being defined here.
  engine::RegisterComponents<Archer, Bow, CameraFollowArrow, FlyingArrow, ArrowLauncher, LevelData,
                             TargetRange, GroundHitHandler, menuScript>();
}

}  // namespace game::archery
