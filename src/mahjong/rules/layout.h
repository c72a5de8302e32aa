// The shape of a board, and the text that it is written in. Like all the rules, it needs no engine.
//
//   <board><width>4</width><height>2</height><layer>1.1.+....+</layer></board>
//
// Width and height count half tiles. Layers run from the bottom up, "+" ends a row, and a "1"
// anchors a tile that covers its cell and the cells to the right, below and below right.
#pragma once

#include <compare>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace game::mahjong {

inline constexpr int kMaxLayers = 15;

/// The top left cell of a tile.
struct Place {
  int layer = 0;
  int row = 0;
  int column = 0;

  auto operator<=>(const Place&) const = default;
};

struct Layout {
  int width = 0;
  int height = 0;
  int layerCount = 0;
  /// Layer by layer, each in reading order. There is an even number of them, and at least two.
  std::vector<Place> places;
};

/// Its message names the fault.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws LayoutError for anything that is not a board that could be played.
Layout ParseLayout(std::string_view xml);

}  // namespace game::mahjong
