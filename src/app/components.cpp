#include "app/components.h"

#include "core/components.h"
#include "ui/components.h"

namespace game::app {

void RegisterAllComponents() {
  core::RegisterComponents();
  ui::RegisterComponents();
}

}  // namespace game::app
