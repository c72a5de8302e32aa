// TilePile: the tile objects of a board, kept in step with the table that they show.
#pragma once

#include <vector>

#include "mahjong/board_data.h"
#include "mahjong/rules/table.h"
#include "mahjong/tiles/tile_controller.h"

namespace game::mahjong {

class TilePile {
 public:
  /// The game as it stands.
  Table table;

  /// Removes the tiles that there are, and measures the style that the next ones are made in.
  /// They will lie under the container's children "Layer1", "Layer2" and so on.
  void Reset(const TileController& style, Object& container);
  /// Makes the tiles of one layer of the table, out of sight. Layers are built from the bottom up.
  void BuildLayer(int layer, Component& board);
  /// Brings the finished pile into view, around the container's origin.
  void Center();

  bool is3D() const { return measure_->is3D; }
  Vec2 tileSize() const { return tileSize_; }
  /// The room that the pile needs before it is scaled.
  Vec2 size() const;

  TileController& operator[](TileId tile) const { return *tiles_.at(tile); }
  /// Those still on the table, as far as they have been built.
  std::vector<TileController*> Remaining() const;
  /// The tile that a tap at a point of the world means, or null. A free tile within `reach` is
  /// preferred to a nearer blocked one that lies lower or earlier in the layout.
  TileController* Pick(Vec2 point, float reach) const;

  /// Puts the table's faces on the remaining tiles.
  void ShowFaces(const TileSpritesSet& pictures) const;
  /// Shows the remaining tiles, except those that nothing could be seen of.
  void UpdateVisibility() const;
  /// Darkens the blocked tiles, and lightens the free ones.
  void markMovableTiles() const;
  void unmarkMovableTiles() const;
  void HideAll() const;

 private:
  void cleanupAllTiles();
  Vec2 Corner(int layer) const;
  Vec2 Step(Vec2 from, int columns, int rows) const;

  Handle<const TileController> style_;
  Handle<Object> container_;
  /// A tile that is never dealt.
  Handle<TileController> measure_;
  Vec2 tileSize_;
  std::vector<Handle<TileController>> tiles_;
  /// Around the tiles' positions as they were placed.
  Vec2 lowest_;
  Vec2 highest_;
};

}  // namespace game::mahjong
