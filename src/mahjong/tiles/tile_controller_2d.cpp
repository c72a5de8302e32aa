/*
 * Looks up the parts of the tile once, on creation, and then turns changes of layer, selection and
 * matching into sorting orders and child objects switched on or off. The two overlays are shown by
 * the pulsations, and HideOverlays puts both away again at the beginning, when a pulsation stops
 * and when a match fades. ShowFace and the fade act on the face renderers, so the copies have to
 * be gathered in OnCreated before either is called.
 */
#include "mahjong/tiles/tile_controller_2d.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace game::mahjong {
namespace {

/// Each layer has a run of sorting orders, so it is drawn above the whole of the layer beneath.
constexpr int kOrdersPerLayer = 10;
// With ten orders to a layer, layer 2 has "Tile" at 21 and "Image" at 30, and layer 3 begins at
// 31. An order above 10 would reach into the next layer.
constexpr std::pair<std::string_view, int> kOrderInLayer[] = {
    {"Side", 1},           {"Tile", 1},           {"SelectedOverlay", 1},
    {"ImageShadow", 5},    {"ImageUnderlay4", 6}, {"ImageUnderlay3", 7},
    {"ImageUnderlay2", 8}, {"ImageUnderlay1", 9}, {"Image", 10},
};

}  // namespace

void TileController2D::OnCreated() {
  TileController::OnCreated();
  mDimensionsCollider = TakeMeasure("Dimensions");
  mOffsetCollider = TakeMeasure("Offset");
  mSelectedOverlay = object().Child("SelectedOverlay");
  mCantBeSelectedOverlay = object().Child("CantBeSelectedOverlay");
  if (!mRenderer) mRenderer = object().Child<Renderer>("Tile");
  for (const char* child :
       {"ImageUnderlay1", "ImageUnderlay2", "ImageUnderlay3", "ImageUnderlay4"}) {
    if (const auto renderer = object().Child<SpriteRenderer>(child))
      faceRenderers.push_back(renderer);
  }
}

void TileController2D::OnBegin() {
  TileController::OnBegin();
  HideOverlays();
}

void TileController2D::setLayerIndex(int layerIndex) {
  TileController::setLayerIndex(layerIndex);
  for (const auto& [child, order] : kOrderInLayer) {
    if (const auto renderer = object().Child<Renderer>(child)) {
      renderer->sortingOrder = kOrdersPerLayer * layerIndex + order;
    }
  }
}

Vec2 TileController2D::FaceScale(const Sprite& sprite) const {
  // The smaller ratio fits the whole sprite without distorting it: a face of 80 by 100 and a
  // sprite of 100 by 100 with no offset give 0.8 and 1, so 0.8 both ways. A positive offset counts
  // as extra sprite size and shrinks the image.
  const Vec2 fit = Vec2(getFaceWidth(), getFaceHeight()) / (sprite.size + mImageOffset);
  return Vec2(std::min(fit.x, fit.y));
}

void TileController2D::StartCanBeMovedPulsation() {
  // The pulse takes its alpha from the tile's normal color, so the alpha of the two configured
  // colors has no effect.
  const float alpha = initialNormalColor.a;
  Pulsate(canBeMovedColor1.WithAlpha(alpha), canBeMovedColor2.WithAlpha(alpha));
  SetActiveIfPresent(mSelectedOverlay, true);
}

void TileController2D::StartCantBeMovedPulsation() {
  TileController::StartCantBeMovedPulsation();
  SetActiveIfPresent(mCantBeSelectedOverlay, true);
}

void TileController2D::StopPulsation() {
  HideOverlays();
  TileController::StopPulsation();
}

void TileController2D::FadeOutOnMatch() {
  TileController::FadeOutOnMatch();
  HideOverlays();
  // The copies would show through the fading face.
  for (const auto& renderer : faceRenderers) renderer->SetEnabled(renderer->name() == "Image");
}

void TileController2D::HideOverlays() {
  SetActiveIfPresent(mSelectedOverlay, false);
  SetActiveIfPresent(mCantBeSelectedOverlay, false);
}

void TileController2D::ShowFace(bool show) {
  for (const auto& renderer : faceRenderers) renderer->object().SetActive(show);
}

void TileController2D::Describe(Schema<TileController2D>& schema) {
  schema.Base<TileController>()
      .Field("canBeMovedColor1", &TileController2D::canBeMovedColor1)
      .Field("canBeMovedColor2", &TileController2D::canBeMovedColor2);
}

}  // namespace game::mahjong
