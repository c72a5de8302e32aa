// The player's choice of board, tile style, tile set and background, carried from scene to scene.
//
// The last three are stored as the names of the buttons that chose them; the tile-choice screen
// turns the names back into the things.
#pragma once

#include <string>

#include "engine/base/process_wide.h"
#include "mahjong/board_data.h"
#include "mahjong/tiles/tile_controller.h"

namespace game::mahjong {

class CurrentGameSettings : public Component {
 public:
  static inline auto& instance = ProcessWide<Handle<CurrentGameSettings>>();

  /// The first board until another is chosen.
  BoardData boardData;
  Handle<TileController> tileControllerPrefab;
  Handle<TileSpritesSet> tileSpritesSet;
  const Texture* backgroundTexture = nullptr;
  int backgroundTilingRepeat = 15;
  /// Optional. The board plays it at its start and at the win.
  Handle<ParticleSystem> winParticleSystem;

  std::string tileControllerPrefabButtonName;
  std::string tileSpriteSetButtonName;
  std::string backgroundTextureButtonName;

  void OnCreated() override;

  /// Read and write the three names.
  void Load();
  void Save() const;

  static void Describe(Schema<CurrentGameSettings>& schema);
};

}  // namespace game::mahjong
