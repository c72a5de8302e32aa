#include "app/components.h"

#include "core/components.h"
#include "effects/components.h"
#include "games/archery/components.h"
#include "games/basketball/components.h"
#include "games/dots/components.h"
#include "games/menus/components.h"
#include "mahjong/components.h"
#include "screens/components.h"
#include "services/components.h"
#include "ui/components.h"

namespace game::app {

void RegisterAllComponents() {
  core::RegisterComponents();
  ui::RegisterComponents();
  services::RegisterComponents();
  mahjong::RegisterComponents();
  screens::RegisterComponents();
  effects::RegisterComponents();
  archery::RegisterComponents();
  basketball::RegisterComponents();
  menus::RegisterComponents();
  dots::RegisterComponents();
}

}  // namespace game::app
