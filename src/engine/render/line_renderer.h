// LineRenderer: a ribbon through some points that always faces the camera, with smooth sides.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace game::inline engine {

class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> points;  ///< In the world.
  float width = 0.1f;        ///< In the world's units.
  Color startColor;
  Color endColor;

  Bounds localBounds() const override;
  void Draw(Brush& brush) override;

  static void Describe(Schema<LineRenderer>& schema);

 protected:
  bool NoteLook() override;

 private:
  struct Look {
    std::vector<Vec3> points;
    float width = 0;
    Color startColor;
    Color endColor;
    Color tint;
  };

  Look noted_;
};

}  // namespace game::inline engine
