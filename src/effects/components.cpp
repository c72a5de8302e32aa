#include "effects/components.h"

#include "effects/motion.h"
#include "effects/rotation.h"
#include "effects/swings.h"

namespace game::effects {

void RegisterComponents() {
  engine::RegisterComponents<RotateObject, Galaxy_Rotation_01, RotatingGemScript, RotationScript,
                             RandomizeStartRotation, FaceMovingDirection>();
  engine::RegisterComponents<RotateSomeSteps, MoveSomeSteps>();
  engine::RegisterComponents<MoveInsideBounds, MoveInsideScreen, Spawner, appear>();
}

}  // namespace game::effects
