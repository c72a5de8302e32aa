#include "mahjong/board/board_fit.h"

#include <algorithm>
#include <cmath>

namespace game::mahjong {
namespace {

constexpr float kLargestScale = 3;
constexpr float kScaleStep = 0.001f;

/// The room kept for the bar, and how far the pile moves down for it, in bar heights.
constexpr float kRoomForBar = 1.25f;
constexpr float kShiftForBar = 0.32f;

}  // namespace

BoardFit FitBoard(Vec2 pileSize, Rect stage, float barHeight) {
  const float largest =
      std::min(stage.width / pileSize.x, (stage.height - kRoomForBar * barHeight) / pileSize.y);
  return {
      .scale = std::clamp(std::floor(largest / kScaleStep) * kScaleStep, kScaleStep, kLargestScale),
      .center = stage.center() - Vec2(0, kShiftForBar * barHeight),
      .top = stage.top() - barHeight,
  };
}

}  // namespace game::mahjong
