// ClipArea: the part of a view that something may cover, from -1 to 1 on both axes.
#pragma once

#include <limits>

#include "engine/base/math.h"

namespace game::inline engine {

struct ClipArea {
  /// It starts empty.
  Vec2 low{std::numeric_limits<float>::max()};
  Vec2 high{std::numeric_limits<float>::lowest()};

  /// Around a box that a matrix takes to clip space.
  static ClipArea Around(const Bounds& box, const Mat4& toClip) {
    ClipArea area;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 which(corner & 1, corner >> 1 & 1, corner >> 2);
      area.Include(toClip * Vec4(box.min() + which * box.size, 1));
    }
    return area;
  }

  bool isEmpty() const { return low.x > high.x; }

  void Include(const ClipArea& other) {
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
  }
  void Include(Vec4 clipPoint) {
    // What reaches behind the camera may come out anywhere.
    const Vec2 point = Vec2(clipPoint) / clipPoint.w;
    Include(clipPoint.w > 0 ? ClipArea{point, point} : ClipArea{Vec2(-1), Vec2(1)});
  }
  /// The whole pixels of a viewport that it may touch, or an empty rectangle. A rasteriser may
  /// place a vertex a little apart from where this reckons it, so they reach a pixel further.
  Rect PixelsIn(const Rect& viewport) const {
    if (isEmpty()) return {};
    const Vec2 origin(viewport.x, viewport.y);
    const auto toPixels = [&](Vec2 point) {
      return origin + (point + 1.0f) / 2.0f * viewport.size();
    };
    const Vec2 least = glm::max(glm::floor(toPixels(low) - 1.0f), origin);
    const Vec2 most = glm::min(glm::ceil(toPixels(high) + 1.0f), origin + viewport.size());
    if (most.x <= least.x || most.y <= least.y) return {};
    return {least.x, least.y, most.x - least.x, most.y - least.y};
  }

  bool Overlaps(const ClipArea& other) const {
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y &&
           other.low.y < high.y;
  }
};

}  // namespace game::inline engine
