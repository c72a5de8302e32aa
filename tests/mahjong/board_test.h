// The fixture for tests that play in "GameScene".
#pragma once

#include <gmock/gmock.h>

#include "app/board_player.h"
#include "engine/scene/world.h"
#include "mahjong/board/board_screen_controller.h"
#include "mahjong/layouts.h"
#include "support/game_test.h"

namespace game::mahjong {

class BoardTest : public GameTest {
 protected:
  /// Four tiles in a row: the outer two match, and then the inner two.
  static inline const std::string kRow = LayoutText(8, 1, {"1.1.1.1."});

  void UseStyle(const std::string& style) {
    OpenXml("<Include prefab='common/long_lived'/>");
    CurrentGameSettings::instance->tileControllerPrefab =
        Prefab("tiles/" + style).Get<TileController>();
  }
  void Deal(const std::string& layout) {
    player.Open(layout);
    player.UntilDealt();
  }
  /// Presses a button, and waits for its pulse and for what slides.
  void Click(std::string_view path, double seconds = 0.4) {
    Press(path);
    Wait(seconds);
  }
  void PlaySolution() {
    for (const auto& move : player.Solution()) player.Play(move);
  }

  static BoardScreenController& board() { return *Find<BoardScreenController>(); }
  static TileController& tile(TileId id) { return board().pile()[id]; }
  /// The name of the dialog that is up, or nothing.
  static std::string dialog() {
    const auto shown = ui::GenericDialogController::currentlyVisibleDialog;
    return shown ? shown->name() : "";
  }
  size_t TilesLeft() const { return player.Tiles().size(); }

  app::BoardPlayer player{*this};
};

}  // namespace game::mahjong
