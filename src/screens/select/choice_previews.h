// What shows the player's choices as they will look on the board, and follows them as they change.
#pragma once

#include <vector>

#include "engine/render/text.h"
#include "mahjong/current_game_settings.h"

namespace game::screens {

/// A few real tiles around its object's origin.
class TileSample : public Component {
 public:
  /// Each is the player's present choice unless set.
  Handle<mahjong::TileController> style;
  Handle<mahjong::TileSpritesSet> set;
  /// Of each tile: x and y in tiles, and the layer.
  std::vector<Vec3> places;
  /// Their face indices, which repeat if there are too few.
  std::vector<int> faces;
  /// The Euler angles at which 3D tiles are shown.
  Vec3 tilt;

  void OnLateFrame() override;

  static void Describe(Schema<TileSample>& schema);

 private:
  void Build();

  Handle<mahjong::TileController> shownStyle_;
  Handle<mahjong::TileSpritesSet> shownSet_;
  Handle<Object> pile_;
};

/// Puts the chosen background, and the chosen board's name, on what it is given.
class ChoicePreview : public Component {
 public:
  Handle<Renderer> background;
  Handle<Text> boardName;

  void OnLateFrame() override;

  static void Describe(Schema<ChoicePreview>& schema);
};

}  // namespace game::screens
