/*
 * Draws a line between two points and draws the second in towards the first, with a marker on the
 * moving end. Each setter stores its point at its own depth and hands both to the renderer. Steps
 * come from OnFrame while isLerping is set, and from callers of LerpToFirstPoint.
 */
#include "games/dots/dragging_line.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/scene/time.h"
#include "games/dots/shape.h"

namespace game::dots {
namespace {

constexpr float kArrivalUnits = 0.1f;

}  // namespace

void DraggingLine::InitLine() {
  lineRenderer().material().color = lineColor;
  lineRenderer().width = kLineWidthUnits;
}

void DraggingLine::OnFrame() {
  Object& marker = draggingElement->object();
  const Vec3 direction = firstPoint - marker.position();
  // Measured from the downward axis: a first point straight below gives 0 degrees, and one to the
  // right gives 90.
  const float degrees = glm::degrees(std::atan2(direction.x, -direction.y));
  marker.SetEulerAngles(WithZ(marker.eulerAngles(), degrees));
  if (isLerping) LerpToFirstPoint();
}

void DraggingLine::SetFirstPoint(Vec3 point) {
  firstPoint = WithZ(point, firstPointZPosition);
  lineRenderer().points = {firstPoint, secondPoint};
}

void DraggingLine::SetSecondPoint(Vec3 point) {
  secondPoint = WithZ(point, secondPointZPosition);
  RefreshSecondPoint();
}

void DraggingLine::RefreshSecondPoint() { lineRenderer().points = {firstPoint, secondPoint}; }

void DraggingLine::LerpToFirstPoint() {
  // At a speed of 5, a frame of 0.02 seconds covers a tenth of the way. Without the upper limit, a
  // long frame would overshoot the first point.
  const float share = std::clamp(lerpSpeed * Time::delta(), 0.0f, 1.0f);
  secondPoint += WithZ(firstPoint - secondPoint, 0) * share;
  draggingElement->object().SetPosition(secondPoint);
  // Depth is left out, since the two ends may lie at different depths and would then never come
  // close enough.
  if (glm::distance(Vec2(secondPoint), Vec2(firstPoint)) <= kArrivalUnits) {
    draggingElement->SetEnabled(false);
  }
  RefreshSecondPoint();
}

void DraggingLine::Reset() {
  SetFirstPoint({});
  SetSecondPoint({});
  isLerping = false;
  draggingElement->object().SetPosition({});
  draggingElement->SetEnabled(false);
}

void DraggingLine::Describe(Schema<DraggingLine>& schema) {
  schema.Field("lineColor", &DraggingLine::lineColor)
      .Field("firstPointZPosition", &DraggingLine::firstPointZPosition)
      .Field("secondPointZPosition", &DraggingLine::secondPointZPosition)
      .Field("lerpSpeed", &DraggingLine::lerpSpeed)
      .Field("draggingElement", &DraggingLine::draggingElement);
}

}  // namespace game::dots
