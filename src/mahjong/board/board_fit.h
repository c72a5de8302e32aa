// How large, and where, a pile of tiles is shown under the top bar.
#pragma once

#include "engine/base/math.h"

namespace game::mahjong {

struct BoardFit {
  float scale = 1;
  Vec2 center;
  /// The lower edge of the top bar. A tap above it picks no tile.
  float top = 0;
};

/// `stage` is the part of the world that the screen shows. The scale is the largest whole number of
/// thousandths, up to 3, at which the pile fits; it is positive however little room there is.
BoardFit FitBoard(Vec2 pileSize, Rect stage, float barHeight);

}  // namespace game::mahjong
