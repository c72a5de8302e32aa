// Table: a game as it stands. Which tiles are left, what they show, and which may be taken.
//
// A tile is free when nothing lies on it and its left or its right side is open. Two free tiles
// match when their face values are equal. A table is a plain value: copy it to try something out.
#pragma once

#include <string>
#include <vector>

#include "mahjong/rules/layout.h"

namespace game::mahjong {

/// A tile's index among its layout's places.
using TileId = int;

struct Face {
  std::string value;  ///< What decides a match.
  int index = 0;      ///< Which picture of a tile set it shows.

  bool operator==(const Face&) const = default;
};

struct TilesPair {
  TileId tile1 = 0;
  TileId tile2 = 0;

  bool operator==(const TilesPair&) const = default;
};

class Table {
 public:
  /// Without tiles.
  Table() = default;
  /// With every tile of the layout, each with a blank face.
  explicit Table(Layout layout);

  const Layout& layout() const { return layout_; }
  const Place& place(TileId tile) const { return layout_.places[tile]; }
  /// In the layout's order.
  const std::vector<TileId>& remaining() const { return remaining_; }

  const Face& face(TileId tile) const { return faces_[tile]; }
  void SetFace(TileId tile, Face face) { faces_[tile] = std::move(face); }

  /// Takes a tile off and empties its four cells.
  void Remove(TileId tile);

  /// The tile in each occupied cell on top of, or beside, a tile.
  std::vector<TileId> getTilesAbove(TileId tile) const { return TilesIn(Above(place(tile))); }
  std::vector<TileId> getTilesLeftOf(TileId tile) const { return TilesIn(LeftOf(place(tile))); }
  std::vector<TileId> getTilesRightOf(TileId tile) const { return TilesIn(RightOf(place(tile))); }

  bool IsFree(TileId tile) const;
  bool IsCompletelyCovered(TileId tile) const { return IsFull(Above(place(tile))); }
  /// Covered and walled in, so that nothing of it shows from the front right.
  bool IsEnclosed(TileId tile) const;
  /// Whether one of the two lies on the other.
  bool isOverlappingY(TileId a, TileId b) const;

  std::vector<TileId> getArrayOfMovableTiles() const;
  /// Every match that could be made now, ordered by first tile and then by second.
  std::vector<TilesPair> Moves() const;

 private:
  static constexpr TileId kEmpty = -1;

  /// A rectangle of cells in one layer. Cells beyond the grid are empty.
  struct Block {
    Place corner;
    int rows = 0;
    int columns = 0;
  };
  static Block Above(Place at);
  static Block LeftOf(Place at);
  static Block RightOf(Place at);

  size_t IndexOf(Place cell) const;
  void Fill(Place at, TileId tile);
  /// Calls `visit` with the tile in each occupied cell, in reading order.
  template <class Visit>
  void ForEachTile(Block block, Visit visit) const;
  std::vector<TileId> TilesIn(Block block) const;
  int CountTiles(Block block) const;
  bool IsEmpty(Block block) const { return CountTiles(block) == 0; }
  bool IsFull(Block block) const { return CountTiles(block) == block.rows * block.columns; }

  Layout layout_;
  std::vector<TileId> cells_;
  std::vector<TileId> remaining_;
  std::vector<Face> faces_;
};

}  // namespace game::mahjong
