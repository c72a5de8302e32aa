/*
 * Registers the effect classes with the engine in a single call, in groups of related classes. A
 * class added to a list also needs its header included above.
 */
#include "effects/components.h"

#include "effects/backgrounds.h"
#include "effects/bursts.h"
#include "effects/gallery.h"
#include "effects/kit/buttons.h"
#include "effects/kit/looks.h"
#include "effects/kit/sounds.h"
#include "effects/looks/blinks.h"
#include "effects/looks/fades.h"
#include "effects/looks/sprite_frames.h"
#include "effects/movement/motion.h"
#include "effects/movement/rotation.h"
#include "effects/movement/swings.h"
#include "effects/props.h"
#include "effects/removal.h"

namespace game::effects {

void RegisterComponents() {
  // The qualifier is needed here and below: inside this namespace the bare name finds the
  // enclosing function, which is no template and hides the engine's.
  engine::RegisterComponents<RotateObject, Galaxy_Rotation_01, RotatingGemScript, RotationScript,
                             RandomizeStartRotation, FaceMovingDirection>();
  engine::RegisterComponents<RotateSomeSteps, MoveSomeSteps>();
  engine::RegisterComponents<MoveInsideBounds, MoveInsideScreen, Spawner, appear>();
  engine::RegisterComponents<BlinkAnimation, BlinkXTimes, SpriteTinter, CrossFade, Fog,
                             SpriteFrameAnimator>();
  engine::RegisterComponents<BackgroundPropSpawner, ParallaxQV, BackgroundOrientationHandler>();
  engine::RegisterComponents<BurstParticleScript, BurstingObjectScript, StarScript, Destroy,
                             DestroyOnStart, RCGRemoveAfter>();
  engine::RegisterComponents<VPK::VPKButtonFunction, VPK::VPKButtonLoadLevel, VPK::VPKButtonOpenURL,
                             VPK::VPKButtonMenu, VPK::VPKPlaySound, VPK::VPKToggleSound,
                             VPK::VPKAnimateColors, VPK::VPKShakeCamera, VPK::VPKRemoveAfter>();
  engine::RegisterComponents<StreetLight, LevelJump, Pauser, HUDFPSOLD, TestController>();
  // Some of these depend on classes registered above: SlideShow fetches a CrossFade from its own
  // object, and Readout looks there for a Pauser or a BackgroundOrientationHandler.
  engine::RegisterComponents<Gallery, Metronome, Dispenser, SlideShow, Readout>();
}

}  // namespace game::effects
