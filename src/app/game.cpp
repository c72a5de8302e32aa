#include "app/game.h"

#include <fmt/core.h>

#include "app/components.h"
#include "engine/input/input_queue.h"
#include "engine/render/type/font.h"
#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"
#include "engine/system/settings.h"
#include "mahjong/board_data.h"
#include "services/screen_front.h"

namespace game::app {
namespace {

/// The application that plays the boards of boards/index.xml.
constexpr std::string_view kBoardGame = "mahjong";

}  // namespace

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
  // Without these no screen can be shown, or Play leads nowhere, so a broken one ends the game at
  // once, named, rather than leave the player on a screen that cannot go on.
  Font::LoadAll();
  if (info_.name == kBoardGame) mahjong::ShippedBoards();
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
