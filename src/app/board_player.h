// BoardPlayer: the harness's eyes and hands on the Mahjong board. Whatever cannot be done throws.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/harness.h"
#include "mahjong/board_data.h"
#include "mahjong/rules/layout.h"

namespace game::app {

class BoardPlayer {
 public:
  struct Tile {
    mahjong::Place place;
    Vec2 pixel;
    std::string face;
  };
  using Move = std::pair<mahjong::Place, mahjong::Place>;

  explicit BoardPlayer(Harness& harness) : harness_(harness) {}

  /// Opens "GameScene" on a layout, and runs its first frame.
  void Open(std::string layoutText) {
    Open(mahjong::BoardData{.xmlTextData = std::move(layoutText)});
  }
  /// The same for the layout in a file, after which the board is named.
  void OpenFile(const std::filesystem::path& file);
  /// Runs frames until the board can be played.
  void UntilDealt();

  /// Those still on the board, hidden ones too.
  std::vector<Tile> Tiles() const;
  /// The last deal's pairs, in order.
  std::vector<Move> Solution() const;

  void Tap(mahjong::Place place);
  void Play(const Move& move);

 private:
  void Open(mahjong::BoardData board);

  Harness& harness_;
};

}  // namespace game::app
