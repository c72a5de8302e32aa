#include "screens/components.h"

#include "screens/loading_screens.h"

namespace game::screens {

void RegisterComponents() {
  engine::RegisterComponents<LoadingScreenController, LoadingLevelSelectorScreenController,
                             LoadingBoardController>();
}

}  // namespace game::screens
