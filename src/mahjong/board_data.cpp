/*
 * Reads the boards that an index lists, taking in each layout's text at once, and names the fields
 * that scene data can fill for faces and pictures.
 */
#include "mahjong/board_data.h"

#include <fmt/core.h>

#include "engine/data/assets.h"

namespace game::mahjong {

std::string BoardData::label(int number) const {
  return file.empty() ? fmt::format("Board {}", number) : file;
}

std::vector<BoardData> ReadBoards(const std::filesystem::path& index) {
  const DataNode root = DataNode::Load(index);
  std::vector<BoardData> boards;
  for (const DataNode& entry : root.children) {
    const DataNode* thumbnail = entry.Attribute("thumbnail");
    // Relative to the index's own folder, not to the working directory.
    const std::filesystem::path file = index.parent_path() / entry.Required("file").text;
    boards.push_back({entry.Required("name").text, ReadFile(file, FileKind::Layout),
                      thumbnail ? Read<const Sprite*>(*thumbnail) : nullptr, file.string()});
  }
  // CurrentGameSettings starts on entry 0, so an empty list fails here, where the index can be
  // named.
  if (boards.empty()) root.Fail("there is no board in the list");
  return boards;
}

const std::vector<BoardData>& ShippedBoards() {
  // Read at the first call and kept. If reading throws, the next call tries again.
  static const std::vector<BoardData> boards = ReadBoards(AssetPath("boards/index.xml"));
  return boards;
}

void TileNames::Describe(Schema<TileNames>& schema) { schema.Field("names", &TileNames::names); }

void TileSpritesSet::Describe(Schema<TileSpritesSet>& schema) {
  schema.Field("sprites", &TileSpritesSet::sprites)
      .Field("paddingPixels", &TileSpritesSet::paddingPixels);
}

}  // namespace game::mahjong
