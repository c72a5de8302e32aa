#include "app/components.h"

#include "core/components.h"

namespace game::app {

void RegisterAllComponents() { core::RegisterComponents(); }

}  // namespace game::app
