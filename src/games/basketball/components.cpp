/*
 * Passes the game's component types to the engine in one function, grouped by role. A component
 * that scene data should be able to name has to be added to one of these lists.
 */
#include "games/basketball/components.h"

#include "games/basketball/adaptive_camera.h"
#include "games/basketball/dressing/figures.h"
#include "games/basketball/menu_shell.h"
#include "games/basketball/modes/controller_arcade.h"
#include "games/basketball/modes/controller_distance.h"
#include "games/basketball/modes/controller_time_attack.h"
#include "games/basketball/modes/controller_zone.h"
#include "games/basketball/zone_end_level_dialog_controller.h"

namespace game::basketball {

void RegisterComponents() {
  engine::RegisterComponents<AutoThrow, Ball, Shooter, DemoShooter, AdaptiveCamera>();
  engine::RegisterComponents<BasketballScreenController, ZoneEndLevelDialogController,
                             GameController, MenuController, SmoothFrameRate>();
  // The modes are listed but not ControllerBase: ControllerArcade, for one, takes over its fields
  // through Base in its own Describe.
  engine::RegisterComponents<ControllerArcade, ControllerZone, ControllerTimeAttack,
                             ControllerDistance>();
  engine::RegisterComponents<ZonePackData, ZoneData, GoalTubeRotationScript>();
  engine::RegisterComponents<Spectator, Jumper, RotateAndLook, FloorShadow>();
  engine::RegisterComponents<PopupController, TextAnimate, xtraPopUp, Transformer>();
}

}  // namespace game::basketball
