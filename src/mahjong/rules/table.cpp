/*
 * Keeps a grid in which each cell holds the id of the tile that covers it, and tells what is free
 * by counting occupied cells above and beside a tile. The constructor and Remove change the grid
 * and the list of remaining tiles together, which keeps the two in step. Faces are stored apart,
 * by id, and survive removal.
 */
#include "mahjong/rules/table.h"

#include <algorithm>

namespace game::mahjong {

// A tile anchored in the last row or column reaches one cell further, so the grid has one to spare.
Table::Table(Layout layout)
    : layout_(std::move(layout)),
      cells_(IndexOf({.layer = layout_.layerCount}), kEmpty),
      faces_(layout_.places.size()) {
  for (TileId tile = 0; tile < std::ssize(layout_.places); ++tile) {
    remaining_.push_back(tile);
    Fill(place(tile), tile);
  }
}

// The spare row and column count in. In a layout 4 wide and 2 high, layer 1, row 0, column 2 is (1
// * 3 + 0) * 5 + 2 = 17. For the layer after the last it yields the grid's size, as the
// constructor needs.
size_t Table::IndexOf(Place cell) const {
  return (cell.layer * (layout_.height + 1) + cell.row) * (layout_.width + 1) + cell.column;
}

void Table::Fill(Place at, TileId tile) {
  for (const int row : {at.row, at.row + 1}) {
    for (const int column : {at.column, at.column + 1})
      cells_[IndexOf({at.layer, row, column})] = tile;
  }
}

template <class Visit>
void Table::ForEachTile(Block block, Visit visit) const {
  const auto [layer, top, left] = block.corner;
  if (layer >= layout_.layerCount || left < 0) return;
  for (int row = top; row < top + block.rows && row <= layout_.height; ++row) {
    for (int column = left; column < left + block.columns && column <= layout_.width; ++column) {
      // A tile is visited once for each of its cells in the block, so TilesIn can repeat an id.
      // IsFull depends on this count by cells.
      if (const TileId tile = cells_[IndexOf({layer, row, column})]; tile != kEmpty) visit(tile);
    }
  }
}

std::vector<TileId> Table::TilesIn(Block block) const {
  std::vector<TileId> tiles;
  ForEachTile(block, [&](TileId tile) { tiles.push_back(tile); });
  return tiles;
}

int Table::CountTiles(Block block) const {
  int count = 0;
  ForEachTile(block, [&](TileId) { ++count; });
  return count;
}

Table::Block Table::Above(Place at) { return {{at.layer + 1, at.row, at.column}, 2, 2}; }

Table::Block Table::LeftOf(Place at) { return {{at.layer, at.row, at.column - 1}, 2, 1}; }

Table::Block Table::RightOf(Place at) { return {{at.layer, at.row, at.column + 2}, 2, 1}; }

void Table::Remove(TileId tile) {
  std::erase(remaining_, tile);
  Fill(place(tile), kEmpty);
}

bool Table::IsFree(TileId tile) const {
  const Place& at = place(tile);
  return IsEmpty(Above(at)) && (IsEmpty(LeftOf(at)) || IsEmpty(RightOf(at)));
}

bool Table::IsEnclosed(TileId tile) const {
  const Place& at = place(tile);
  const auto [layer, row, column] = at;
  // The width test keeps out tiles in the last two columns: at column 2 of 4, 2 + 2 < 4 fails.
  return IsFull(Above(at)) && IsFull(LeftOf(at)) &&            //
         column + 2 < layout_.width && IsFull(RightOf(at)) &&  //
         row + 2 < layout_.height && IsFull({{layer, row + 2, column}, 1, 3}) &&
         IsFull({{layer + 1, row + 2, column + 2}, 1, 1});
}

bool Table::isOverlappingY(TileId a, TileId b) const {
  return std::ranges::count(getTilesAbove(a), b) > 0 || std::ranges::count(getTilesAbove(b), a) > 0;
}

std::vector<TileId> Table::getArrayOfMovableTiles() const {
  std::vector<TileId> free = remaining_;
  std::erase_if(free, [this](TileId tile) { return !IsFree(tile); });
  return free;
}

std::vector<TilesPair> Table::Moves() const {
  const std::vector<TileId> free = getArrayOfMovableTiles();
  std::vector<TilesPair> moves;
  for (auto first = free.begin(); first != free.end(); ++first) {
    // Free tiles 2, 5 and 9 of one value give three entries, (2, 5), (2, 9) and (5, 9), though
    // playing one of them rules out the other two.
    for (auto second = first + 1; second != free.end(); ++second) {
      if (face(*first).value == face(*second).value) moves.push_back({*first, *second});
    }
  }
  return moves;
}

}  // namespace game::mahjong
