#include "app/board_player.h"

#include <algorithm>

#include "engine/data/assets.h"
#include "engine/scene/world.h"
#include "mahjong/board/board_screen_controller.h"

namespace game::app {
namespace {

using mahjong::BoardScreenController;

const BoardScreenController& Board() {
  if (const auto board = Find<BoardScreenController>()) return *board;
  throw HarnessError("there is no board in this scene");
}

}  // namespace

void BoardPlayer::OpenFile(const std::filesystem::path& file) {
  Open({.name = file.stem().string(),
        .xmlTextData = ReadFile(file, FileKind::Layout),
        .file = file.string()});
}

void BoardPlayer::Open(mahjong::BoardData board) {
  // The settings that carry the layout come with a scene, and the board reads them as it begins.
  if (!mahjong::CurrentGameSettings::instance) harness_.Open("LoadingScene");
  mahjong::CurrentGameSettings::instance->boardData = std::move(board);
  harness_.Load("GameScene");
}

void BoardPlayer::UntilDealt() {
  harness_.Until(
      [] {
        const auto board = Find<BoardScreenController>();
        return board && !board->isStillGenerating();
      },
      "the deal");
}

std::vector<BoardPlayer::Tile> BoardPlayer::Tiles() const {
  const mahjong::TilePile& pile = Board().pile();
  std::vector<Tile> tiles;
  for (const mahjong::TileController* tile : pile.Remaining()) {
    tiles.push_back(
        {pile.table.place(tile->id()), harness_.Where(tile->object()), tile->getFaceValue()});
  }
  return tiles;
}

std::vector<BoardPlayer::Move> BoardPlayer::Solution() const {
  const mahjong::Table& table = Board().pile().table;
  std::vector<Move> moves;
  for (const auto [first, second] : Board().solution()) {
    moves.emplace_back(table.place(first), table.place(second));
  }
  return moves;
}

void BoardPlayer::Tap(mahjong::Place place) {
  const std::vector<Tile> tiles = Tiles();
  const auto tile = std::ranges::find(tiles, place, &Tile::place);
  if (tile == tiles.end()) throw HarnessError("there is no tile at that place");
  harness_.Tap(tile->pixel);
}

void BoardPlayer::Play(const Move& move) {
  Tap(move.first);
  Tap(move.second);
}

}  // namespace game::app
