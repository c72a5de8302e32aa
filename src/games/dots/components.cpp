/*
 * Registers the component classes of this folder with the engine, grouped as the drawing parts,
 * the worlds with their levels, and the play with its dialogs and settings.
 */
#include "games/dots/components.h"

#include "games/dots/game_manager.h"
#include "games/dots/stroke.h"
#include "games/dots/world.h"

namespace game::dots {

void RegisterComponents() {
  engine::RegisterComponents<Dot, Line, Shape, Stroke, DotCreator, LineCreator, ShapeCreator>();
  engine::RegisterComponents<World, CDLevels, Worlds, WorldCreator, DataManager, TableLevel,
                             LevelsTable>();
  engine::RegisterComponents<GameManager, DraggingLine, Timer, WinDialog, BadDotDialog,
                             VibrationToggle, VolumeSettings, Fanfare>();
}

}  // namespace game::dots
