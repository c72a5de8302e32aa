// Deal: one attempt to give faces to the tiles of a table by playing it out.
//
// It takes off two free tiles at random, again and again, and gives each pair equal faces, so the
// order of its pairs is a solution. It works on a copy: nothing changes until it is applied.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "mahjong/rules/table.h"

namespace game::mahjong {

/// Answers with a whole number from 0 to count - 1, each as likely as the others.
using Dice = std::function<int(int count)>;

class Deal {
 public:
  /// Deals the names in their order, a pair for each, round and round. The entries of "season" and
  /// "plant" stand in twos, and each two make one pair. The first boards and those of a full set
  /// start at the first name, the others somewhere in the first half. There has to be a name.
  static Deal First(Table table, std::vector<std::string> names, int boardNumber, Dice dice);
  /// Moves the faces that are on the table between its tiles.
  static Deal Reshuffle(Table table, Dice dice);

  bool isComplete() const { return table_.remaining().empty(); }
  /// Takes off one more pair; false at a dead end, after which this attempt is of no use.
  bool TakePair();
  /// Takes off all that is left; false at a dead end.
  bool Finish();

  const std::vector<TilesPair>& pairs() const { return pairs_; }
  /// Gives the faces of a complete deal to the table that it started from.
  void ApplyTo(Table& table) const;

 private:
  Deal(Table table, Dice dice) : table_(std::move(table)), dice_(std::move(dice)) {}

  void GiveNewFaces(TilesPair pair);
  void ExchangeFaces(TilesPair pair);

  Table table_;
  Dice dice_;
  std::vector<std::string> names_;  ///< Empty in a reshuffle.
  int nextName_ = 0;
  std::vector<TilesPair> pairs_;
};

}  // namespace game::mahjong
