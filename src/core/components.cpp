/*
 * Hands the engine this folder's component types in a single template call; a new type has to be
 * added to that list by hand.
 */
#include "core/components.h"

#include "core/level_manager.h"
#include "core/music_manager.h"
#include "core/sound_fx_manager.h"
#include "core/sound_playback.h"
#include "core/util.h"

namespace game::core {

void RegisterComponents() {
  engine::RegisterComponents<GameMaintanence, LevelManager, LoopingSoundPlayback, MusicManager,
                             PlatformSpecific, PooledAudioSource, RandomDelaySoundPlayback,
                             SoundFxManager, SoundOptions, Util>();
}

}  // namespace game::core
