#include "engine/render/frame/picture.h"

#include <algorithm>
#include <cmath>

#include "engine/base/guard.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/visibility.h"
#include "engine/scene/world.h"
#include "engine/system/screen.h"

namespace game::inline engine {
namespace {

int RevisionOf(const Texture* texture) { return texture ? texture->revision : 0; }

void Stamp(Picture::PlacedQuad& placed) {
  placed.textureRevision = RevisionOf(placed.quad.texture);
}

void Stamp(Picture::PlacedMesh& placed) {
  placed.meshRevision = placed.mesh->revision;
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

struct Seen {
  int sortingOrder;
  float distance;
  Renderer* renderer;
};

std::vector<Seen> InDrawingOrder(const std::vector<Renderer*>& renderers, const Camera& camera) {
  const Sight sight(camera);
  const Vec4 toDistance = glm::transpose(camera.viewMatrix())[2];
  std::vector<Seen> seen;
  seen.reserve(renderers.size());
  for (Renderer* renderer : renderers) {
    if (!sight.Sees(*renderer)) continue;
    seen.push_back(
        {renderer->sortingOrder, glm::dot(toDistance, renderer->object().matrix()[3]), renderer});
  }
  std::ranges::stable_sort(seen, [](const Seen& a, const Seen& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.distance > b.distance;
  });
  return seen;
}

}  // namespace

void Picture::Record() {
  const std::vector<Camera*> cameras = Camera::All();
  const std::vector<Renderer*> renderers = FindAll<Renderer>();
  windowSize = Screen::windowSize();
  layers.resize(cameras.size());

  for (std::size_t i = 0; i < cameras.size(); ++i) {
    Layer& layer = layers[i];
    layer.view = ViewOf(*cameras[i]);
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
}

}  // namespace game::inline engine
