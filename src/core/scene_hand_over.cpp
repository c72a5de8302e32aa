/*
 * Records the target scene's name, then loads the loading screen.
 */
#include "core/scene_hand_over.h"

#include "engine/scene/scenes.h"

namespace game::core {

void HandOverTo(std::string_view sceneName) {
  nextSceneName = sceneName;
  Scenes::Load("LoadingScene");
}

}  // namespace game::core
