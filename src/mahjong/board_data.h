// What a board is played with: the layouts, the faces' names, and the sets of pictures.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace game::mahjong {

struct BoardData {
  std::string name;
  /// See rules/layout.h.
  std::string xmlTextData;
  /// A ready-made miniature; without one the level select draws its own.
  const Sprite* thumbnailSprite = nullptr;
  /// Where the layout was read from; empty when it was not read from a file.
  std::string file;

  /// How a message names the board: by its file, else by its number.
  std::string label(int number) const;
};

/// The boards that an index lists, which has to list one at least. Throws DataError.
std::vector<BoardData> ReadBoards(const std::filesystem::path& index);

/// The boards of boards/index.xml; board number n is entry n - 1. Throws DataError.
const std::vector<BoardData>& ShippedBoards();

/// The boards that a scene offers.
class BoardsData : public Component {
 public:
  std::vector<BoardData> boardsData = ShippedBoards();
};

/// The face value of each face index, in dealing order.
class TileNames : public Component {
 public:
  std::vector<std::string> names;

  static void Describe(Schema<TileNames>& schema);
};

/// The picture of each face index.
class TileSpritesSet : public Component {
 public:
  std::vector<const Sprite*> sprites;
  /// Added to a picture's width and height, in units, when it is fitted to a sprite tile.
  float paddingPixels = 0;

  static void Describe(Schema<TileSpritesSet>& schema);
};

}  // namespace game::mahjong
