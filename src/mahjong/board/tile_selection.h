// TileSelection: what a tap on a tile does. It selects the tile, lets it go, or matches it with the
// selected one, with the sounds, effects and markers that go with each.
#pragma once

#include <array>
#include <vector>

#include "mahjong/tiles/tile_controller.h"

namespace game::mahjong {

class TileSelection {
 public:
  /// For the selected tile and for the second tile of a match.
  std::vector<Handle<ParticleSystem>> pickupParticleSystems;
  std::vector<const AudioClip*> matchSounds;
  const AudioClip* click1aSound = nullptr;   ///< A free tile is selected.
  const AudioClip* click1bSound = nullptr;   ///< A second tile is tapped.
  const AudioClip* badClickSound = nullptr;  ///< A blocked tile is selected.

  /// Makes the two markers from the style's "Highlighter", if it has one.
  void Reset(const TileController& style, Object& container);

  Handle<TileController> selected() const { return selected_; }
  void Click(TileController& tile, bool isMovable, const TileBoard& board);
  void unselectAllTiles();
  void HideMarkerOn(const TileController& tile);

  static void Describe(Schema<TileSelection>& schema);

 private:
  enum Slot { kFirst, kSecond };

  struct Marker {
    Handle<TileHighlighter> highlighter;
    Handle<const TileController> tile;
  };

  void Select(TileController& tile, bool isMovable);
  void Match(TileController& tile);
  void Unselect();
  void PlayPickup(Slot slot, const TileController& tile);
  void Mark(Slot slot, const TileController& tile);
  void hideTileHighlights(Slot slot);

  Handle<TileController> selected_;
  std::array<Marker, 2> markers_;
};

}  // namespace game::mahjong
