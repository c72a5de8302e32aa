/*
 * Keeps at most one selected tile and judges each click against it: the same tile is let go, a
 * movable partner of equal value makes a match, and another tile takes over the selection. A match
 * empties the selection and flags both tiles as matched, but leaves the table alone. Its two
 * markers stay up until they are hidden or moved to another tile.
 */
#include "mahjong/board/tile_selection.h"

#include "core/sound_fx_manager.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "mahjong/tiles/particle_cues.h"

namespace game::mahjong {

void TileSelection::Reset(const TileController& style, Object& container) {
  unselectAllTiles();
  const auto original = style.object().Child<TileHighlighter>("Highlighter");
  for (Marker& marker : markers_) {
    if (marker.highlighter) marker.highlighter->object().Destroy();
    // A style without a highlighter leaves this null, which Mark and hideTileHighlights allow for.
    marker.highlighter = original ? &Instantiate(*original, {.parent = &container}) : nullptr;
    SetActiveIfPresent(marker.highlighter, false);
  }
}

void TileSelection::Click(TileController& tile, bool isMovable, const TileBoard& board) {
  if (tile.isTileSelected()) return Unselect();
  if (selected_) {
    core::PlaySound(selected_->pickupSound ? selected_->pickupSound : click1bSound);
    // The selected tile is tested as well, because a blocked tile can be selected too.
    if (isMovable && board.canTileBeMoved(*selected_) &&
        tile.getFaceValue() == selected_->getFaceValue()) {
      return Match(tile);
    }
    // A tap that makes no match still selects the new tile, so the player need not tap it twice.
    Unselect();
  }
  Select(tile, isMovable);
}

void TileSelection::unselectAllTiles() {
  Unselect();
  hideTileHighlights(kSecond);
}

void TileSelection::HideMarkerOn(const TileController& tile) {
  for (const Slot slot : {kFirst, kSecond}) {
    // Compared by tile, because the first marker may have moved on to a newer selection since the
    // match.
    if (markers_[slot].tile == &tile) hideTileHighlights(slot);
  }
}

void TileSelection::Select(TileController& tile, bool isMovable) {
  selected_ = &tile;
  if (isMovable) Mark(kFirst, tile);
  core::PlaySound(isMovable ? click1aSound : badClickSound);
  PlayPickup(kFirst, tile);
  tile.setTileAsSelected(true, isMovable);
}

void TileSelection::Match(TileController& tile) {
  PlayPickup(kSecond, tile);
  tile.setTileAsSelected(true, true);
  Mark(kSecond, tile);
  tile.setMatched(true);
  // Not done through Unselect, which would also take the selected look and the marker off the
  // first tile.
  std::exchange(selected_, nullptr)->setMatched(true);
  core::PlaySound(Random().Pick(matchSounds));
}

void TileSelection::Unselect() {
  // The selection is already empty when the tile is told, so a call back into this class finds
  // nothing selected.
  if (selected_) std::exchange(selected_, nullptr)->setTileAsSelected(false, false);
  hideTileHighlights(kFirst);
}

void TileSelection::PlayPickup(Slot slot, const TileController& tile) {
  // The list is filled from scene data and may be shorter than the slots; a slot beyond its end
  // plays no effect.
  if (slot >= std::ssize(pickupParticleSystems)) return;
  pickupParticleSystems[slot]->object().SetPosition(tile.object().position());
  RestartEffect(pickupParticleSystems[slot]);
}

void TileSelection::Mark(Slot slot, const TileController& tile) {
  Marker& marker = markers_[slot];
  marker.tile = &tile;
  if (!marker.highlighter) return;
  marker.highlighter->object().SetActive(true);
  marker.highlighter->object().SetPosition(tile.object().position());
}

void TileSelection::hideTileHighlights(Slot slot) {
  markers_[slot].tile = nullptr;
  SetActiveIfPresent(markers_[slot].highlighter, false);
}

void TileSelection::Describe(Schema<TileSelection>& schema) {
  schema.Field("pickupParticleSystems", &TileSelection::pickupParticleSystems)
      .Field("matchSounds", &TileSelection::matchSounds)
      .Field("click1aSound", &TileSelection::click1aSound)
      .Field("click1bSound", &TileSelection::click1bSound)
      .Field("badClickSound", &TileSelection::badClickSound);
}

}  // namespace game::mahjong
