// PinchZoom: enlarges the board by pinch or on request, pans it by drag, and undoes both on a
// double tap.
//
// It sits on the tiles' container and puts a pivot above it. The pivot's scale is the zoom; panning
// moves the container, whose own scale stays the board's fit.
#pragma once

#include "engine/base/event.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace game::mahjong {

class PinchZoom : public Component {
 public:
  /// What one frame of pinching adds to the zoom or takes from it.
  static constexpr float scale_factor = 0.07f;
  static constexpr float MAXSCALE = 6;
  static constexpr float MIN_SCALE = 0.6f;

  /// Where the container rests, in the world.
  Vec3 originalPos;

  /// A gesture has left the board enlarged, or asks for its normal size again.
  Event<> Enlarged;
  Event<> NormalSizeWanted;

  void OnBegin() override;
  void OnFrame() override;

  /// These glide to the new zoom and back to the resting place.
  void zoom(float scale) { scaleFromPositionWithTween(scale); }
  void unzoom() { scaleFromPositionWithTween(1); }

 private:
  float currentZoom() const { return parentObject->localScale().x; }

  void checkForMultiTouch();
  void Pinch(const Touch& first, const Touch& second);
  void EndPinch();
  /// Moves the container as near to a point as the zoom allows.
  void PanTo(Vec3 position);
  void scaleFromPosition(float scale, Vec3 fromPos);
  void scaleFromPositionWithTween(float scale);

  Handle<Object> parentObject;
};

}  // namespace game::mahjong
