// MahjongLevelButton: one board of the level select. A tap chooses it and leads to the tile choice.
//
// Its children "NameText", "NumberText", "TimeText", "NumberOfTiles" and "Thumb" are each optional.
// The miniature is the board's ready-made picture, or else is built from copies of the scene's
// "TileThumb". Those exist only while the button is in view: all boards together have some ten
// thousand tiles.
#pragma once

#include <optional>
#include <vector>

#include "mahjong/board_data.h"
#include "mahjong/rules/layout.h"
#include "ui/buttons/level_buttons.h"

namespace game::screens {

class MahjongLevelButton : public ui::LevelButton {
 public:
  /// Empty when the scene has no board of this number.
  std::optional<mahjong::BoardData> boardData;
  /// The tints of a built miniature's layers, from the bottom up. Further layers take the last.
  std::vector<Color> layerColors;

  void OnCreated() override;
  void OnBegin() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void DoneZoomOut() override;

  /// 0 for a missing or malformed board.
  int GetNumberOfTiles() const { return layout_.places.size(); }
  void GenerateThumbnail();

  static void Describe(Schema<MahjongLevelButton>& schema);

 private:
  static inline auto& boardsData = ProcessWide<Handle<mahjong::BoardsData>>();

  void ReadBoard();
  void ShowText(std::string_view child, std::string text);
  bool ShowReadyMadeThumbnail();

  mahjong::Layout layout_;
  bool isThumbImageAvailable = false;
  Handle<Object> miniature_;
};

}  // namespace game::screens
