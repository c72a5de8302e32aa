#include "engine/render/frame/picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/guard.h"
#include "engine/render/camera.h"
#include "engine/render/frame/clip_area.h"
#include "engine/render/frame/draw_list.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/visibility.h"
#include "engine/scene/world.h"
#include "engine/system/screen.h"

namespace game::inline engine {
namespace {

/// Changes at most this many items apart in a layer are told apart; further apart, whatever lies
/// between them counts as changed too.
constexpr std::ptrdiff_t kLookAhead = 16;
/// Each rectangle is drawn with all of the picture's draw calls, so beyond a few they are merged.
constexpr std::size_t kMostRectangles = 4;
/// A difference that covers more of the window than this is drawn whole, which is quicker.
constexpr float kMostOfTheWindow = 0.5f;

int RevisionOf(const Texture* texture) { return texture ? texture->revision : 0; }

void Stamp(Picture::PlacedQuad& placed) {
  placed.textureRevision = RevisionOf(placed.quad.texture);
}

void Stamp(Picture::PlacedMesh& placed) {
  placed.meshRevision = placed.mesh->revision;
  placed.meshBounds = placed.mesh->bounds;
  placed.textureRevision =
      RevisionOf(placed.material.texture) + RevisionOf(placed.material.secondTexture);
}

Rect ViewportOf(const Camera& camera) {
  const Rect screen = Screen::placeInWindow();
  const Rect rect = camera.pixelRect();
  const float left = std::round(screen.x + rect.x);
  const float bottom = std::round(screen.y + rect.y);
  return {left, bottom, std::max(std::round(screen.x + rect.right()) - left, 0.0f),
          std::max(std::round(screen.y + rect.top()) - bottom, 0.0f)};
}

View ViewOf(const Camera& camera) {
  const Object& object = camera.object();
  const Mat4 toView = camera.viewMatrix();
  return {.viewport = ViewportOf(camera),
          .background = camera.background,
          .toView = toView,
          .toClip = camera.projectionMatrix() * toView,
          .eye = camera.orthographic ? Vec4(object.rotation() * -kForward, 0)
                                     : Vec4(object.position(), 1),
          .lighting = LightingFor(camera)};
}

class Recorder final : public Brush {
 public:
  Recorder(const Camera& camera, Picture::Layer& layer)
      : camera_(camera),
        layer_(layer),
        pixelsPerUnit_(camera.pixelRect().height / 2 * camera.projectionMatrix()[1][1]) {}

  const Camera& camera() const override { return camera_; }

  float PixelsPerUnitAt(Vec3 worldPoint) const override {
    if (camera_.orthographic) return pixelsPerUnit_;
    const float distance = (layer_.view.toView * Vec4(worldPoint, 1)).z;
    return pixelsPerUnit_ / std::max(distance, camera_.nearClip);
  }

  void Add(const Quad& quad) override {
    if (quad.color.a <= 0 && quad.rightColor.value_or(kClear).a <= 0) return;
    layer_.items.emplace_back(Picture::PlacedQuad{quad});
  }

  void Add(const Mesh& mesh, const Mat4& toWorld, const Material& material) override {
    if (mesh.indices.empty() || material.color.a <= 0) return;
    layer_.items.emplace_back(Picture::PlacedMesh{&mesh, toWorld, material});
  }

 private:
  const Camera& camera_;
  Picture::Layer& layer_;
  float pixelsPerUnit_;  ///< One unit in front of the camera.
};

/// What every camera asks of an enabled renderer, read once for all of them.
struct Shown {
  Renderer* renderer;
  LayerMask layer;
  Bounds bounds;
  Vec4 position;
};

std::vector<Shown> EnabledAmong(const std::vector<Renderer*>& renderers) {
  std::vector<Shown> shown;
  shown.reserve(renderers.size());
  for (Renderer* renderer : renderers) {
    if (!renderer->enabled()) continue;
    const Object& object = renderer->object();
    shown.push_back({renderer, object.layer, renderer->bounds(), object.matrix()[3]});
  }
  return shown;
}

struct Seen {
  int sortingOrder;
  float distance;
  Renderer* renderer;
};

std::vector<Seen> InDrawingOrder(const std::vector<Shown>& renderers, const Camera& camera) {
  const Sight sight(camera);
  const Vec4 toDistance = glm::transpose(camera.viewMatrix())[2];
  std::vector<Seen> seen;
  seen.reserve(renderers.size());
  for (const Shown& shown : renderers) {
    if (!sight.Sees(shown.layer, shown.bounds)) continue;
    seen.push_back(
        {shown.renderer->sortingOrder, glm::dot(toDistance, shown.position), shown.renderer});
  }
  std::ranges::stable_sort(seen, [](const Seen& a, const Seen& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.distance > b.distance;
  });
  return seen;
}

float AreaOf(const Rect& rect) { return rect.width * rect.height; }

Rect Union(const Rect& a, const Rect& b) {
  const float x = std::min(a.x, b.x);
  const float y = std::min(a.y, b.y);
  return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

ClipArea AreaOf(const Picture::PlacedQuad& placed, const View& view) {
  ClipArea area;
  for (const Vec3& corner : placed.quad.corners) area.Include(view.toClip * Vec4(corner, 1));
  return area;
}

ClipArea AreaOf(const Picture::PlacedMesh& placed, const View& view) {
  return ClipArea::Around(placed.meshBounds, view.toClip * placed.toWorld);
}

/// Gathers the rectangles of a difference, merging them where that wastes the least.
class Rectangles {
 public:
  explicit Rectangles(const Rect& window) : window_(window) {}

  void Add(const Rect& rect) {
    if (AreaOf(rect) <= 0) return;
    rects_.push_back(rect);
    if (rects_.size() > kMostRectangles) MergeCheapestPair();
  }

  std::vector<Rect> Finish() && {
    // What overlaps would be drawn twice.
    while (MergeOverlappingPair()) continue;
    float covered = 0;
    for (const Rect& rect : rects_) covered += AreaOf(rect);
    if (covered > kMostOfTheWindow * AreaOf(window_)) return {window_};
    return std::move(rects_);
  }

 private:
  void Merge(std::size_t kept, std::size_t gone) {
    rects_[kept] = Union(rects_[kept], rects_[gone]);
    rects_.erase(rects_.begin() + gone);
  }

  void MergeCheapestPair() {
    std::pair<std::size_t, std::size_t> cheapest;
    float leastWaste = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < rects_.size(); ++i) {
      for (std::size_t j = i + 1; j < rects_.size(); ++j) {
        const float waste =
            AreaOf(Union(rects_[i], rects_[j])) - AreaOf(rects_[i]) - AreaOf(rects_[j]);
        if (waste < leastWaste) {
          leastWaste = waste;
          cheapest = {i, j};
        }
      }
    }
    Merge(cheapest.first, cheapest.second);
  }

  bool MergeOverlappingPair() {
    for (std::size_t i = 0; i < rects_.size(); ++i) {
      for (std::size_t j = i + 1; j < rects_.size(); ++j) {
        if (!rects_[i].Overlaps(rects_[j])) continue;
        Merge(i, j);
        return true;
      }
    }
    return false;
  }

  Rect window_;
  std::vector<Rect> rects_;
};

/// Adds the pixels of each item that is in one layer and not in the other, so that what is left of
/// both is the same items in the same order, which come out as the same pixels.
void AddDifference(const Picture::Layer& before, const Picture::Layer& after, Rectangles& rects) {
  using Items = std::vector<std::variant<Picture::PlacedQuad, Picture::PlacedMesh>>;
  const auto add = [&](const Items::value_type& item) {
    const View& view = after.view;
    rects.Add(std::visit([&](const auto& placed) { return AreaOf(placed, view); }, item)
                  .PixelsIn(view.viewport));
  };
  /// How far after `from` the item comes again, or further than the look-ahead.
  const auto distance = [](const Items& items, Items::const_iterator from, const auto& item) {
    const auto end = from + std::min(kLookAhead + 1, items.end() - from);
    const auto found = std::find(from, end, item);
    return found != end ? found - from : kLookAhead + 1;
  };

  auto old = before.items.begin();
  auto now = after.items.begin();
  while (old != before.items.end() && now != after.items.end()) {
    if (*old == *now) {
      ++old;
      ++now;
      continue;
    }
    const std::ptrdiff_t added = distance(after.items, now, *old);
    const std::ptrdiff_t gone = distance(before.items, old, *now);
    if (added <= kLookAhead && added <= gone) {
      for (const auto end = now + added; now != end; ++now) add(*now);
    } else if (gone <= kLookAhead) {
      for (const auto end = old + gone; old != end; ++old) add(*old);
    } else {
      add(*old++);
      add(*now++);
    }
  }
  std::for_each(old, before.items.end(), add);
  std::for_each(now, after.items.end(), add);
}

}  // namespace

std::vector<Rect> Picture::Difference(const Picture& other) const {
  const Rect window{0, 0, windowSize.x, windowSize.y};
  if (windowSize != other.windowSize ||
      !std::ranges::equal(layers, other.layers, {}, &Layer::view, &Layer::view)) {
    return {window};
  }
  // A solid that comes or goes may change which of two others at one depth shows, anywhere.
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (SolidStates(layers[i]) != SolidStates(other.layers[i])) return {window};
  }
  Rectangles rects(window);
  for (std::size_t i = 0; i < layers.size(); ++i) AddDifference(other.layers[i], layers[i], rects);
  return std::move(rects).Finish();
}

void Picture::Record() {
  const std::vector<Camera*> cameras = Camera::All();
  const std::vector<Renderer*>& all = FindAll<Renderer>();
  const std::vector<Shown> renderers = EnabledAmong(all);
  windowSize = Screen::windowSize();
  layers.resize(cameras.size());
  source_.worldVersion = World::version();
  source_.cameras.clear();

  for (std::size_t i = 0; i < cameras.size(); ++i) {
    Layer& layer = layers[i];
    layer.view = ViewOf(*cameras[i]);
    source_.cameras.push_back({cameras[i], cameras[i]->layerMask(), layer.view});
    layer.items.clear();
    if (layer.view.viewport.width == 0 || layer.view.viewport.height == 0) {
      layer.view = {};
      continue;
    }
    Recorder recorder(*cameras[i], layer);
    for (const Seen& seen : InDrawingOrder(renderers, *cameras[i])) {
      Guarded(seen.renderer, [&] { seen.renderer->Draw(recorder); });
    }
  }

  // Only now, because a text may add glyphs to a texture that an earlier one has used.
  for (Layer& layer : layers) {
    for (auto& item : layer.items) std::visit([](auto& placed) { Stamp(placed); }, item);
  }
  // And after drawing, which a text compares with the frame before.
  source_.looks.clear();
  for (Renderer* renderer : all) source_.looks.emplace_back(renderer, renderer->look());
}

bool Picture::IsCurrent() {
  // With the same version, the same renderers are there, in the same order.
  if (World::version() != source_.worldVersion || Screen::windowSize() != windowSize) return false;
  const std::vector<Camera*> cameras = Camera::All();
  if (!std::ranges::equal(cameras, source_.cameras, [](Camera* camera, const Sighting& recorded) {
        return recorded == Sighting{camera, camera->layerMask(), ViewOf(*camera)};
      })) {
    return false;
  }
  // Renderers, their objects and materials lie apart in memory, and fetching them takes most of
  // the time. Asking for those a few places ahead lets the fetches overlap.
  constexpr std::size_t kAhead = 6;
  const auto& looks = source_.looks;
  for (std::size_t i = 0; i < looks.size(); ++i) {
    if (i + 2 * kAhead < looks.size()) __builtin_prefetch(looks[i + 2 * kAhead].first);
    if (i + kAhead < looks.size()) looks[i + kAhead].first->PrefetchLook();
    if (looks[i].first->look() != looks[i].second) return false;
  }
  return true;
}

}  // namespace game::inline engine
