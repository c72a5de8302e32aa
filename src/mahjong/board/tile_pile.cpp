/*
 * Makes one object for each place of the table's layout and numbers them in building order, so
 * that a TileId indexes the list of tiles directly. Reset comes first, because it empties the
 * table and makes the spare tile that sizes and is3D are read from. Then the table gets its
 * layout, BuildLayer runs for each layer from 0 up, and Center closes the building. After that the
 * table is what counts: the other methods read it and pass faces, visibility and darkening on to
 * the tiles.
 */
#include "mahjong/board/tile_pile.h"

#include <algorithm>
#include <limits>

#include "engine/scene/world.h"

namespace game::mahjong {
namespace {

constexpr Vec3 kOutOfSight{-9000};
/// Where the pile is built, in tile widths and heights.
constexpr Vec2 kBuildingCorner{200, 100};
constexpr float kGapPerCellUnits = 0.1f;

constexpr float kBottomDepthUnits = -5;
constexpr float kGapBetweenLayersUnits = 0.5f;
constexpr float kSpriteLayerDepthUnits = -5;
constexpr float kSpriteTileDepthUnits = -0.1f;

/// A tilted pile needs more room than its tiles cover, in tile widths and heights.
constexpr Vec2 kRoomAround3D{2, 2.15f};

constexpr float kPickRangeUnits = 300;

}  // namespace

void TilePile::cleanupAllTiles() {
  for (const auto& tile : std::exchange(tiles_, {})) tile->object().Destroy();
  table = {};
}

void TilePile::Reset(const TileController& style, Object& container) {
  cleanupAllTiles();
  if (measure_) measure_->object().Destroy();
  // The box starts inside out, so that the first tile placed sets both corners.
  lowest_ = Vec2(std::numeric_limits<float>::max());
  highest_ = -lowest_;

  style_ = &style;
  container_ = &container;
  measure_ = &Instantiate(style, {.position = kOutOfSight});
  tileSize_ = {measure_->getWidth(), measure_->getHeight()};
}

// Sprite layers show their height by lying up and to the left; 3D ones have the container's tilt.
Vec2 TilePile::Corner(int layer) const {
  // With offsets of 4 and 6, layer 2 of a sprite pile starts 8 units to the left of layer 0 and 12
  // above it.
  const Vec2 shift{-measure_->getOffsetWidth(), measure_->getOffsetHeight()};
  return tileSize_ * kBuildingCorner + (is3D() ? Vec2(0) : shift * static_cast<float>(layer));
}

// A cell at a time, because in 3D each step is rounded before the next is added.
Vec2 TilePile::Step(Vec2 from, int columns, int rows) const {
  // Rows and columns count half tiles. A tile 41 wide gives a cell of 20.6, so three 3D steps from
  // 0 go 21, 42, 63, while rounding once at the end would give 62.
  const auto walk = [rounds = is3D()](float at, float step, int count) {
    while (count-- > 0) at = rounds ? static_cast<float>(RoundToInt(at + step)) : at + step;
    return at;
  };
  const Vec2 cell = tileSize_ / 2.0f + kGapPerCellUnits;
  return {walk(from.x, cell.x, columns), walk(from.y, -cell.y, rows)};
}

// Across and up, tiles are placed within the container: the player may zoom it between two layers.
void TilePile::BuildLayer(int layer, Component& board) {
  Object& parent = *container_->Child(fmt::format("Layer{}", layer + 1));
  // Higher layers get a lower z. A depth of 9.5 makes a layer 10 thick, which puts layer 0 at -15
  // and layer 1 at -25.
  const float thickness = measure_->getDepth() + kGapBetweenLayersUnits;
  const auto z = static_cast<float>(RoundToInt(kBottomDepthUnits - thickness * (layer + 1)));

  std::vector<TileController*> built;
  for (const Place& place : table.layout().places) {
    if (place.layer != layer) continue;
    TileController& tile = Instantiate(*style_, {.parent = &parent});
    // The count so far is the index that the tile is about to get, so the id has to be set before
    // the push_back below.
    tile.setBoard(board, static_cast<TileId>(tiles_.size()));
    tile.setAnchorRowAndColumn(place.row, place.column);
    tile.setLayerIndex(layer);
    const Vec2 at = Step(Corner(layer), place.column, place.row);
    tile.object().SetLocalPosition(Vec3(at, z - parent.position().z));
    lowest_ = glm::min(lowest_, at);
    highest_ = glm::max(highest_, at);
    tiles_.push_back(&tile);
    built.push_back(&tile);
  }
  if (is3D()) return;

  // Sprites of one layer are set apart in depth in the comparer's order, replacing the z given
  // above: the third tile of layer 1 lies at -5.2.
  std::ranges::stable_sort(built, TileComparer());
  for (int i = 0; TileController * tile : built) {
    tile->setPosition(tile->getXPosition(), tile->getYPosition(),
                      kSpriteLayerDepthUnits * layer + kSpriteTileDepthUnits * i++);
  }
}

// Meant to run once, after the last layer. The corners are not moved along, so a second call would
// shift the pile again; size needs only their difference and stays right.
void TilePile::Center() {
  const Vec3 middle((lowest_ + highest_) / 2.0f, 0);
  for (const auto& tile : tiles_) {
    tile->object().SetLocalPosition(tile->object().localPosition() - middle);
  }
}

Vec2 TilePile::size() const {
  // The corners bound the tiles' positions, not their edges, hence at least one whole tile more.
  return highest_ - lowest_ + tileSize_ * (is3D() ? kRoomAround3D : Vec2(1));
}

std::vector<TileController*> TilePile::Remaining() const {
  std::vector<TileController*> remaining;
  for (const TileId tile : table.remaining()) {
    if (tile < std::ssize(tiles_)) remaining.push_back(&(*this)[tile]);
  }
  return remaining;
}

// Goes from the highest id down and keeps a tile only if it is strictly nearer than the one kept
// before, so a tie goes to the higher id. Say a free tile 40 away is met first and then a blocked
// one 30 away: a reach of 50 returns the free tile, a reach of 35 the blocked one. A free tile met
// after a nearer blocked one is passed over. With nothing in range the result is null.
TileController* TilePile::Pick(Vec2 point, float reach) const {
  struct Choice {
    TileController* tile = nullptr;
    float distance = std::numeric_limits<float>::infinity();
  };
  Choice nearest;
  Choice free;
  for (auto it = table.remaining().rbegin(); it != table.remaining().rend(); ++it) {
    const TileId id = *it;
    if (table.IsCompletelyCovered(id)) continue;
    TileController& tile = (*this)[id];
    const Vec2 away = glm::abs(point - Vec2(tile.object().position()));
    const float distance = glm::length(away);
    if (std::max(away.x, away.y) >= kPickRangeUnits || distance >= nearest.distance) continue;
    nearest = {&tile, distance};
    if (table.IsFree(id)) free = nearest;
  }
  return free.distance < reach ? free.tile : nearest.tile;
}

void TilePile::ShowFaces(const TileSpritesSet& pictures) const {
  for (TileController* tile : Remaining()) {
    const Face& face = table.face(tile->id());
    tile->SetImageOffset(pictures.paddingPixels);
    // A set with fewer pictures than the face index needs throws here.
    tile->setFaceValue(face.value, face.index, *pictures.sprites.at(face.index));
  }
}

void TilePile::UpdateVisibility() const {
  for (TileController* tile : Remaining()) {
    tile->updateVisibility();
    tile->setVisible(!table.IsEnclosed(tile->id()));
  }
}

void TilePile::markMovableTiles() const {
  for (TileController* tile : Remaining())
    table.IsFree(tile->id()) ? tile->undarken() : tile->darken();
}

void TilePile::unmarkMovableTiles() const {
  for (TileController* tile : Remaining()) tile->undarken();
}

void TilePile::HideAll() const {
  for (const auto& tile : tiles_) tile->setVisible(false);
}

}  // namespace game::mahjong
