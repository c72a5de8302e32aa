#include "engine/render/line_renderer.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/render/camera.h"

namespace game::inline engine {
namespace {

/// A sharp bend reaches out no further than this many half widths.
constexpr float kLongestMitre = 2;
constexpr float kSmallestScale = 1e-6f;

/// A clear pixel under a white one. Stretched over one screen pixel, it is a side's soft edge.
const Texture& EdgeTexture() {
  static const Texture texture{
      .name = "line edge", .width = 1, .height = 2, .pixels = {255, 255, 255, 255, 0, 0, 0, 0}};
  return texture;
}

/// The parts of that texture for the ribbon's three bands: edge, middle and edge.
constexpr std::array<Rect, 3> kBandUv{
    {{0, 0.25f, 1, 0.5f}, {0, 0.75f, 1, 0}, {0, 0.75f, 1, -0.5f}}};

Vec3 UnitOrZero(Vec3 v) { return v == Vec3() ? v : glm::normalize(v); }

/// From a point of the line to its side, for a half width of 1.
Vec3 Sideways(const std::vector<Vec3>& path, std::size_t i, const Camera& camera) {
  const Vec3 view = camera.orthographic ? camera.object().rotation() * kForward
                                        : path[i] - camera.object().position();
  const auto sideOf = [&](std::size_t from) {
    return UnitOrZero(glm::cross(view, path[from + 1] - path[from]));
  };
  const Vec3 before = sideOf(i == 0 ? 0 : i - 1);
  const Vec3 after = sideOf(std::min(i, path.size() - 2));
  const Vec3 mitre = UnitOrZero(before + after);
  return mitre / std::max(glm::dot(mitre, after), 1 / kLongestMitre);
}

/// The ribbon's cross-section at one point.
struct Rib {
  std::array<Vec3, 4> across;
  Color color;
};

}  // namespace

Bounds LineRenderer::localBounds() const {
  if (points.empty()) return {};
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high = -low;
  for (const Vec3& point : points) {
    const Vec3 local = object().ToLocal(point);
    low = glm::min(low, local);
    high = glm::max(high, local);
  }
  const Vec3 margin = width / glm::max(glm::abs(object().worldScale()), kSmallestScale);
  return {(low + high) / 2.0f, high - low + margin};
}

void LineRenderer::Draw(Brush& brush) {
  std::vector<Vec3> path = points;
  path.erase(std::unique(path.begin(), path.end()), path.end());
  if (path.size() < 2) return;

  Rib last;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // A line that is thinner than a pixel is drawn a pixel wide, and fainter.
    const float pixel = 1 / brush.PixelsPerUnitAt(path[i]);
    const float shownWidth = std::max(width, pixel);
    const Vec3 side = Sideways(path, i, brush.camera());
    const Vec3 inner = side * (shownWidth - pixel) / 2.0f;
    const Vec3 outer = side * (shownWidth + pixel) / 2.0f;
    Rib rib{{path[i] - outer, path[i] - inner, path[i] + inner, path[i] + outer},
            Mix(startColor, endColor, float(i) / (path.size() - 1)) * material_->color};
    rib.color.a *= width / shownWidth;

    for (std::size_t band = 0; i > 0 && band < kBandUv.size(); ++band) {
      brush.Add({.corners = {last.across[band], rib.across[band], rib.across[band + 1],
                             last.across[band + 1]},
                 .texture = &EdgeTexture(),
                 .uv = kBandUv[band],
                 .color = last.color,
                 .rightColor = rib.color});
    }
    last = rib;
  }
}

bool LineRenderer::NoteLook() {
  // Compared where they are, since a copy of the points would cost as much as a draw.
  if (points == noted_.points && width == noted_.width && startColor == noted_.startColor &&
      endColor == noted_.endColor && material_->color == noted_.tint) {
    return false;
  }
  noted_ = {points, width, startColor, endColor, material_->color};
  return true;
}

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
  schema.Base<Renderer>()
      .Field("points", &LineRenderer::points)
      .Field("width", &LineRenderer::width)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor);
}

}  // namespace game::inline engine
