/*
 * Gives the engine this folder's components in three groups: the world choice, the keypad game and
 * the card sets. A new component has to join one before a scene can name it.
 */
#include "games/menus/components.h"

#include "games/menus/card_set_select.h"
#include "games/menus/keypad.h"
#include "games/menus/keypad_practice.h"
#include "games/menus/top_bar.h"
#include "games/menus/world_button.h"
#include "games/menus/world_select.h"

namespace game::menus {

void RegisterComponents() {
  engine::RegisterComponents<WorldButton, WorldSelectSwipingPlane, WorldSelectScreenController>();
  engine::RegisterComponents<TopBar, TouchControl, KeypadToggleButton, KeypadPractice>();
  engine::RegisterComponents<CardSetSelectScreenController, CardSetButton>();
}

}  // namespace game::menus
