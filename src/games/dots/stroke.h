// Stroke: a whole shape written as the points that one solution visits. See docs/dots.md.
//
// When it is created it makes a dot for each distinct point, named after its steps, and a line for
// each step, all centred on its object. So whatever it makes can be drawn in one stroke.
#pragma once

#include <vector>

#include "games/dots/shape.h"

namespace game::dots {

class Stroke : public Component {
 public:
  /// In cells. A point that comes again is the same dot.
  std::vector<Vec2> points;
  float cellSize = 1;  ///< In units.
  /// The dot's template is inactive, so that a copy has its name by the time it is created.
  Handle<Dot> dotPrefab;
  Handle<Line> linePrefab;

  void OnCreated() override;

  static void Describe(Schema<Stroke>& schema);

 private:
  Vec2 center() const;
};

}  // namespace game::dots
