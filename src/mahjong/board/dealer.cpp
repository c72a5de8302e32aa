/*
 * Works through a Deal in small portions: the caller repeats Step until it returns something other
 * than Unfinished. The table is written only once the deal is complete, so giving up leaves its
 * faces alone.
 */
#include "mahjong/board/dealer.h"

namespace game::mahjong {
namespace {

constexpr int kPairsPerStep = 3;
constexpr int kMostFreshStarts = 30;

}  // namespace

Dealer::Dealer(TilePile& pile, std::function<Deal()> newAttempt)
    : pile_(pile), newAttempt_(std::move(newAttempt)), deal_(newAttempt_()) {
  for (TileController* tile : pile_.Remaining()) tile->makeFaceVisible();
}

Dealer::Outcome Dealer::Step() {
  if (deal_.isComplete()) {
    deal_.ApplyTo(pile_.table);
    BringTilesBack();
    return Outcome::Dealt;
  }
  while (!TakePairs()) {
    // Thirty dead ends each lead to a new attempt; the thirty-first gives up.
    if (++deadEnds_ > kMostFreshStarts) {
      BringTilesBack();
      return Outcome::GaveUp;
    }
    deal_ = newAttempt_();
  }
  return Outcome::Unfinished;
}

bool Dealer::TakePairs() {
  for (int i = 0; i < kPairsPerStep && !deal_.isComplete(); ++i) {
    const size_t taken = pairs().size();
    if (!deal_.TakePair()) return false;
    // TakePair can succeed without adding a pair, and then the back of the list is no new pair to
    // hide.
    if (pairs().size() == taken) continue;
    for (const TileId tile : {pairs().back().tile1, pairs().back().tile2}) {
      pile_[tile].makeInvisible();
      pile_[tile].setMatchedWhileGeneratingBoard();
    }
  }
  return true;
}

void Dealer::BringTilesBack() {
  for (TileController* tile : pile_.Remaining()) {
    tile->setVisible(true);
    tile->setMatched(false);
  }
}

}  // namespace game::mahjong
