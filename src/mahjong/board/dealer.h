// Dealer: runs a deal before the player's eyes, a few pairs at a time, and starts it over at each
// dead end. The tiles vanish as they are paired and all come back at the end.
#pragma once

#include <functional>

#include "mahjong/board/tile_pile.h"
#include "mahjong/rules/deal.h"

namespace game::mahjong {

class Dealer {
 public:
  enum class Outcome {
    Unfinished,
    Dealt,   ///< The pile's table has its new faces.
    GaveUp,  ///< Its faces are as they were.
  };

  /// `newAttempt` is asked again after each dead end.
  Dealer(TilePile& pile, std::function<Deal()> newAttempt);

  /// Does one step's share of the work.
  Outcome Step();
  /// The order of removal, once the faces are dealt.
  const std::vector<TilesPair>& pairs() const { return deal_.pairs(); }

 private:
  /// Takes off one step's pairs; false at a dead end.
  bool TakePairs();
  void BringTilesBack();

  TilePile& pile_;
  std::function<Deal()> newAttempt_;
  Deal deal_;
  int deadEnds_ = 0;
};

}  // namespace game::mahjong
