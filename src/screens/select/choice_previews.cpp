/*
 * Keeps the tile samples and the background preview in step with CurrentGameSettings by looking at
 * it late in each frame, so no button has to notify them. TileSample compares the wanted style and
 * set with those last built and calls Build only on a difference, since that replaces the whole
 * pile. ChoicePreview simply writes its values anew each time.
 */
#include "screens/select/choice_previews.h"

#include "engine/scene/world.h"

namespace game::screens {

using mahjong::CurrentGameSettings;
using mahjong::TileController;

void TileSample::OnLateFrame() {
  const CurrentGameSettings& chosen = *CurrentGameSettings::instance;
  TileController* wantedStyle = style ? style : chosen.tileControllerPrefab;
  mahjong::TileSpritesSet* wantedSet = set ? set : chosen.tileSpritesSet;
  if (shownStyle_ == wantedStyle && shownSet_ == wantedSet) return;
  shownStyle_ = wantedStyle;
  shownSet_ = wantedSet;
  Build();
}

void TileSample::Build() {
  if (pile_) pile_->Destroy();
  pile_ = &CreateObject("Pile", &object());
  if (shownStyle_->is3D) pile_->SetLocalEulerAngles(tilt);

  for (std::size_t index = 0; index < places.size(); ++index) {
    // A tile measures itself in the world, so it joins the pile only afterwards.
    TileController& tile = Instantiate(*shownStyle_);
    const Vec3 place = places[index];
    // 3D tiles stack towards negative z by their depth, flat ones shift left and up. A flat tile
    // at place (1, 0, 2) lies at x = width - 2 * offsetWidth and y = 2 * offsetHeight.
    const Vec3 layerStep = tile.is3D ? Vec3(0, 0, -tile.getDepth())
                                     : Vec3(-tile.getOffsetWidth(), tile.getOffsetHeight(), 0);
    const Vec3 inLayer(place.x * tile.getWidth(), place.y * tile.getHeight(), 0);
    // The remainder repeats the faces: {4, 9} gives three places 4, 9 and 4. Once there are
    // places, faces must not be empty.
    const int face = faces.at(index % faces.size());
    tile.setLayerIndex(place.z);
    tile.SetImageOffset(shownSet_->paddingPixels);
    tile.setFaceValue("Tile", face, *shownSet_->sprites.at(face));

    Object& body = tile.object();
    // Set after SetParent so that they count within the pile, whose tilt the tiles then share.
    body.SetParent(pile_);
    body.SetLocalPosition(inLayer + layerStep * place.z);
    body.SetLocalEulerAngles({});
    body.SetLocalScale(shownStyle_->object().localScale());
  }
}

void TileSample::Describe(Schema<TileSample>& schema) {
  schema.Field("style", &TileSample::style)
      .Field("set", &TileSample::set)
      .Field("places", &TileSample::places)
      .Field("faces", &TileSample::faces)
      .Field("tilt", &TileSample::tilt);
}

void ChoicePreview::OnLateFrame() {
  const CurrentGameSettings& chosen = *CurrentGameSettings::instance;
  background->material().texture = chosen.backgroundTexture;
  background->material().textureScale = Vec2(chosen.backgroundTilingRepeat);
  boardName->text = chosen.boardData.name;
}

void ChoicePreview::Describe(Schema<ChoicePreview>& schema) {
  schema.Field("background", &ChoicePreview::background)
      .Field("boardName", &ChoicePreview::boardName);
}

}  // namespace game::screens
