// DraggingLine: the band that shrinks onto the end of the path after each tap.
//
// Its first point is fixed and its second eases towards it. A marker rides on the second, with its
// downward axis pointing at the first, and hides when it arrives.
#pragma once

#include "engine/render/line_renderer.h"

namespace game::dots {

class DraggingLine : public Component {
 public:
  Color lineColor;
  float firstPointZPosition = 1;
  float secondPointZPosition = 1;
  /// The share of the remaining way that a step covers, per second.
  float lerpSpeed = 1;
  /// While set, it takes a step of its own in each frame.
  bool isLerping = false;
  /// The marker.
  Handle<SpriteRenderer> draggingElement;

  void OnBegin() override { InitLine(); }
  void OnFrame() override;

  void InitLine();
  void SetFirstPoint(Vec3 point);
  void SetSecondPoint(Vec3 point);
  void RefreshSecondPoint();
  void LerpToFirstPoint();
  /// Puts both ends and the marker at the origin, and hides the marker.
  void Reset();
  void Deactivate() { Reset(); }

  static void Describe(Schema<DraggingLine>& schema);

 private:
  LineRenderer& lineRenderer() const { return *object().Get<LineRenderer>(); }

  Vec3 firstPoint;
  Vec3 secondPoint;
};

}  // namespace game::dots
