/*
 * Makes the component classes of the screens known to the engine, so that scene and prefab data
 * can name them. The one function here keeps no state and passes the classes as template
 * arguments, in groups that follow the screens they serve. The headers above supply those types.
 */
#include "screens/components.h"

#include "screens/first_screen_controller.h"
#include "screens/gallery_guide.h"
#include "screens/game_screen_controller.h"
#include "screens/loading_screens.h"
#include "screens/select/board_pages.h"
#include "screens/select/choice_buttons.h"
#include "screens/select/choice_previews.h"
#include "screens/select/level_select_screen_controller.h"
#include "screens/select/mahjong_level_button.h"
#include "screens/select/miniature_capture.h"
#include "screens/select/safe_area_zoom.h"
#include "screens/select/tile_settings_board_controller.h"
#include "screens/side_screens.h"
#include "screens/title/level_select_board_controller.h"
#include "screens/title/title_boards.h"
#include "screens/wired_buttons.h"

namespace game::screens {

// A new component that a scene or prefab is to name has to be added to one of these lists, and its
// header to the includes. The split into several calls only keeps related classes together, as no
// call uses the result of another.
void RegisterComponents() {
  engine::RegisterComponents<FirstScreenController>();
  engine::RegisterComponents<LoadingScreenController, LoadingLevelSelectorScreenController,
                             LoadingBoardController>();
  engine::RegisterComponents<TitleScreenController, TitleBoardController, HelpBoardController,
                             InfoBoardController, LevelSelectBoardController>();
  engine::RegisterComponents<HelpScreenController, WinGameScreenController,
                             GameWonScreenController>();
  engine::RegisterComponents<ActionButton, ClickRelay, GalleryGuide>();
  engine::RegisterComponents<GameScreenController, PauseBoardController, WinBoardController>();
  engine::RegisterComponents<LevelSelectScreenController, BoardPages, MahjongLevelButton,
                             MahjongLevelButtonController, MahjongCameraCapture, SafeAreaZoom>();
  engine::RegisterComponents<TileSettingsBoardController, TileStyleButton, TileSetButton,
                             BackgroundButton, TileIconSetButton, TileSample, ChoicePreview>();
}

}  // namespace game::screens
