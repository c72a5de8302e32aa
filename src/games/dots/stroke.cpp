/*
 * Generates a figure from a list of points in drawing order: a dot for each distinct point and a
 * line for each move between consecutive points. All of it is placed below this object, where
 * Shape looks for its dots and lines.
 */
#include "games/dots/stroke.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace game::dots {

void Stroke::OnCreated() {
  if (points.empty()) return;
  const Vec2 middle = center();

  std::vector<Dot*> steps;
  for (const Vec2& point : points) {
    // For a new point this equals `steps.size()`; for a repeated one it is smaller. With points A,
    // B, C, A the fourth finds 0, so dot "1" becomes "1_4".
    const std::size_t firstVisit = std::ranges::find(points, point) - points.begin();
    const std::string step = std::to_string(steps.size() + 1);
    if (firstVisit < steps.size()) {
      Dot* dot = steps[firstVisit];
      dot->object().SetName(dot->name() + '_' + step);
      steps.push_back(dot);
    } else {
      Dot& dot = Instantiate(*dotPrefab, {.parent = &object()});
      dot.shape = object().Get<Shape>();
      dot.object().SetName(step);
      dot.object().SetLocalPosition(Vec3((point - middle) * cellSize, 0));
      steps.push_back(&dot);
    }
  }
  // Waits until no name can grow further, because a dot reads its steps from its name only once.
  for (Dot* dot : steps) dot->object().SetActive(true);

  for (std::size_t step = 1; step < steps.size(); ++step) {
    Line& line = Instantiate(*linePrefab, {.parent = &object()});
    line.firstDot = steps[step - 1];
    line.secondDot = steps[step];
  }
}

// The middle of the bounding box, not the average: (0,0), (4,0) and (4,2) give (2,1). Needs at
// least one point.
Vec2 Stroke::center() const {
  Vec2 low = points.front();
  Vec2 high = low;
  for (const Vec2& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return (low + high) / 2.0f;
}

void Stroke::Describe(Schema<Stroke>& schema) {
  schema.Field("points", &Stroke::points)
      .Field("cellSize", &Stroke::cellSize)
      .Field("dotPrefab", &Stroke::dotPrefab)
      .Field("linePrefab", &Stroke::linePrefab);
}

}  // namespace game::dots
