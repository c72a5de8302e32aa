#include "mahjong/board_data.h"

#include "engine/data/assets.h"

namespace game::mahjong {

const std::vector<BoardData>& ShippedBoards() {
  static const std::vector<BoardData> boards = [] {
    const std::filesystem::path folder = AssetPath("boards");
    std::vector<BoardData> list;
    for (const DataNode& entry : DataNode::Load(folder / "index.xml").children) {
      const DataNode* thumbnail = entry.Attribute("thumbnail");
      list.push_back({entry.Required("name").text, ReadFile(folder / entry.Required("file").text),
                      thumbnail ? Read<const Sprite*>(*thumbnail) : nullptr});
    }
    return list;
  }();
  return boards;
}

void TileNames::Describe(Schema<TileNames>& schema) { schema.Field("names", &TileNames::names); }

void TileSpritesSet::Describe(Schema<TileSpritesSet>& schema) {
  schema.Field("sprites", &TileSpritesSet::sprites)
      .Field("paddingPixels", &TileSpritesSet::paddingPixels);
}

}  // namespace game::mahjong
