/*
 * Plays a table down to nothing, pair by pair, and settles the faces on the way, so the recorded
 * pairs are one way to win. First stores names and Reshuffle stores none, and TakePair chooses
 * between new and exchanged faces by that. Faces outlast the removal of their tiles, which lets
 * ApplyTo copy them at the end.
 */
#include "mahjong/rules/deal.h"

#include <optional>

namespace game::mahjong {
namespace {

constexpr size_t kFullSetTiles = 144;
constexpr int kLastBoardWithFixedFaces = 2;

/// A pair is drawn again until its tiles differ. So many draws among so few tiles are a dead end.
constexpr int kMostDraws = 100;
constexpr int kHopelessDraws = 50;
constexpr int kFewFreeTiles = 10;

bool IsGroup(const std::string& name) { return name == "season" || name == "plant"; }

}  // namespace

Deal Deal::First(Table table, std::vector<std::string> names, int boardNumber, Dice dice) {
  Deal deal(std::move(table), std::move(dice));
  deal.names_ = std::move(names);
  if (boardNumber > kLastBoardWithFixedFaces && deal.table_.remaining().size() != kFullSetTiles) {
    deal.nextName_ = deal.dice_(static_cast<int>(deal.names_.size() / 2));
  }
  return deal;
}

Deal Deal::Reshuffle(Table table, Dice dice) { return {std::move(table), std::move(dice)}; }

bool Deal::TakePair() {
  const std::vector<TileId> free = table_.getArrayOfMovableTiles();
  const int count = static_cast<int>(free.size());
  std::optional<TilesPair> pair;
  int draws = 0;
  for (; draws < kMostDraws && count >= 2 && !pair; ++draws) {
    const int first = dice_(count);
    const int second = dice_(count);
    if (first != second) pair = {free[first], free[second]};
  }

  if (pair) {
    // Both tiles go first, so that ExchangeFaces finds neither of them among the remaining ones.
    table_.Remove(pair->tile1);
    table_.Remove(pair->tile2);
    pairs_.push_back(*pair);
    names_.empty() ? ExchangeFaces(*pair) : GiveNewFaces(*pair);
  }
  // The draw that succeeds counts too: a pair found on draw 51 among 9 free tiles is taken, yet
  // the answer is false.
  return (pair || count > 2) && (draws <= kHopelessDraws || count >= kFewFreeTiles);
}

bool Deal::Finish() {
  while (!isComplete()) {
    if (!TakePair()) return false;
  }
  return true;
}

void Deal::ApplyTo(Table& table) const {
  for (const TileId tile : table.remaining()) table.SetFace(tile, table_.face(tile));
}

void Deal::GiveNewFaces(TilesPair pair) {
  const int nameCount = static_cast<int>(names_.size());
  int index = nextName_ < nameCount ? nextName_ : 0;
  const std::string& value = names_[index];
  table_.SetFace(pair.tile1, {value, index});
  // Two "season" entries at 0 and 1 give the tiles the indices 0 and 1, and the next pair starts
  // at 2.
  if (IsGroup(value) && index + 1 < nameCount) ++index;
  table_.SetFace(pair.tile2, {value, index});
  nextName_ = index + 1;
}

void Deal::ExchangeFaces(TilesPair pair) {
  // If tile1 shows A, tile2 B and another tile A, then tile2 takes that A and the other tile the
  // B. Where values come in even numbers and no other tile shows A, tile2 has it already.
  for (const TileId other : table_.remaining()) {
    if (table_.face(other).value != table_.face(pair.tile1).value) continue;
    Face given = table_.face(pair.tile2);
    table_.SetFace(pair.tile2, table_.face(other));
    table_.SetFace(other, std::move(given));
    return;
  }
}

}  // namespace game::mahjong
