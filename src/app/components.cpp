#include "app/components.h"

namespace game::app {

void RegisterAllComponents() {}

}  // namespace game::app
