// TileController2D: a tile drawn from sprites.
//
// Its sizes come from the boxes of its children "Dimensions" and "Offset", its layers are stacked
// by sorting order, and "SelectedOverlay" or "CantBeSelectedOverlay" shows while it is selected.
// Its body is its own renderer or that of "Tile". "ImageUnderlay1" to "ImageUnderlay4" may repeat
// the face beneath "Image".
#pragma once

#include "mahjong/tiles/tile_controller.h"

namespace game::mahjong {

class TileController2D : public TileController {
 public:
  /// The two ends of a free tile's pulse.
  Color canBeMovedColor1;
  Color canBeMovedColor2;

  void OnCreated() override;
  void OnBegin() override;

  void setLayerIndex(int layerIndex) override;
  void SetImageOffset(float offset) override { mImageOffset = offset; }
  void updateVisibility() override { ShowFace(!board().isCompletelyCoveredAbove(*this)); }
  void makeFaceVisible() override { ShowFace(true); }

  static void Describe(Schema<TileController2D>& schema);

 private:
  Vec2 Size() const override { return mDimensionsCollider->size; }
  Vec2 LayerOffset() const override { return mOffsetCollider->size; }
  Vec2 FaceScale(const Sprite& sprite) const override;
  MatchFade matchFade() const override { return {0, 1, 1.05f}; }

  void StartDarken() override { BlendBody(initialNormalColor, initialDarkColor); }
  void StartCanBeMovedPulsation() override;
  void StartCantBeMovedPulsation() override;
  void StopPulsation() override;
  void FadeOutOnMatch() override;

  void HideOverlays();
  void ShowFace(bool show);

  Handle<BoxCollider2D> mDimensionsCollider;
  Handle<BoxCollider2D> mOffsetCollider;
  Handle<Object> mSelectedOverlay;
  Handle<Object> mCantBeSelectedOverlay;
  float mImageOffset = 0;
};

}  // namespace game::mahjong
