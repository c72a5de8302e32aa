#include "app/game.h"

#include <fmt/core.h>

#include "app/components.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"
#include "engine/system/settings.h"
#include "services/screen_front.h"

namespace game::app {

Game::Game(const GameOptions& options)
    : info_(ApplicationInfo::Named(options.app)),
      engine_(
          {.seed = options.seed,
           .preferencesFile = options.dataDir.empty() ? "" : options.dataDir / info_.preferences}) {
  RegisterAllComponents();
  services::ScreenFront::Install();
  if (!options.settingsFile.empty()) Settings::Override(options.settingsFile);
  Screen::SetSafeInsets({Settings::GetFloat("safeInsetLeft"), Settings::GetFloat("safeInsetTop"),
                         Settings::GetFloat("safeInsetRight"),
                         Settings::GetFloat("safeInsetBottom")});
  Application::SetPersistentDataPath(options.dataDir);
}

Game::~Game() { engine_.AnnounceQuit(); }

void Game::Open(std::string_view scene) {
  if (scene.empty()) scene = info_.firstScene;
  if (!Scenes::Exists(scene)) throw DataError(fmt::format("there is no scene \"{}\"", scene));
  Scenes::Load(scene);
  engine_.FinishLoading();
  if (!Scenes::IsCurrent(scene)) throw DataError(fmt::format("the scene \"{}\" is broken", scene));
}

void Game::SetFocus(bool hasFocus) {
  if (hasFocus == hasFocus_) return;
  hasFocus_ = hasFocus;
  if (!hasFocus) InputQueue::Push(ReleaseAllEvent{});
  engine_.SetFocus(hasFocus);
}

}  // namespace game::app
