// A brush that keeps the quads it is given, for tests of what a renderer draws.
#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace game::test {

class RecordingBrush final : public Brush {
 public:
  /// What the renderer draws for the topmost camera that sees it.
  static std::vector<Quad> QuadsOf(Renderer& renderer) {
    RecordingBrush brush(*Camera::Showing(renderer.object()));
    renderer.Draw(brush);
    return brush.quads_;
  }

  const Camera& camera() const override { return camera_; }
  float PixelsPerUnitAt(Vec3) const override {
    return camera_.pixelRect().height / 2 / camera_.orthographicSize;
  }
  void Add(const Quad& quad) override { quads_.push_back(quad); }
  void Add(const Mesh&, const Mat4&, const Material&) override {}

 private:
  explicit RecordingBrush(const Camera& camera) : camera_(camera) {}

  const Camera& camera_;
  std::vector<Quad> quads_;
};

/// Ten pixels to the unit at the default screen size.
inline const std::string kCamera =
    "<Object name='Camera' position='0 0 -100'><Camera orthographicSize='40'/></Object>";

}  // namespace game::test
