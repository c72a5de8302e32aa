#include "screens/components.h"

#include "screens/action_button.h"
#include "screens/game_screen_controller.h"
#include "screens/loading_screens.h"
#include "screens/title/title_boards.h"

namespace game::screens {

void RegisterComponents() {
  engine::RegisterComponents<LoadingScreenController, LoadingLevelSelectorScreenController,
                             LoadingBoardController>();
  engine::RegisterComponents<TitleScreenController, TitleBoardController, HelpBoardController,
                             InfoBoardController, ActionButton>();
  engine::RegisterComponents<GameScreenController, PauseBoardController, WinBoardController>();
}

}  // namespace game::screens
