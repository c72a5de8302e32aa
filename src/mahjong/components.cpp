/*
 * Registers this folder's component classes with the engine in four groups; it has to run before a
 * scene or prefab that names one of them is loaded.
 */
#include "mahjong/components.h"

#include "mahjong/board/board_screen_controller.h"
#include "mahjong/note_players.h"
#include "mahjong/tiles/tile_controller_2d.h"

namespace game::mahjong {

void RegisterComponents() {
  engine::RegisterComponents<BoardsData, TileNames, TileSpritesSet, CurrentGameSettings>();
  engine::RegisterComponents<TileController, TileController2D, TileHighlighter>();
  engine::RegisterComponents<BoardScreenController, PinchZoom, ShuffleButton, NoMoreMovesDialog>();
  engine::RegisterComponents<PentatonicMusicController, MusicTest, PentatonicMusic>();
}

}  // namespace game::mahjong
