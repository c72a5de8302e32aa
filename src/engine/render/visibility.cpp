/*
 * Tests bounds against the six planes of a camera's view, and tells an object's components when
 * the answer changes for its renderer.
 */
#include "engine/render/visibility.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace game::inline engine {

Sight::Sight(const Camera& camera) : layers_(camera.layerMask()) {
  const Mat4 rows = glm::transpose(camera.projectionMatrix() * camera.viewMatrix());
  for (int axis = 0; axis < 3; ++axis) {
    // A point is in view while its clip coordinates lie between -w and w, which gives two planes
    // per axis, such as w + x >= 0 and w - x >= 0.
    planes_[2 * axis] = rows[3] + rows[axis];
    planes_[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Sight::Sees(const Renderer& renderer) const {
  return renderer.enabled() && (renderer.object().layer & layers_) &&
         Sees(renderer.object().layer, renderer.bounds());
}

bool Sight::Sees(LayerMask layer, const Bounds& bounds) const {
  if (!(layer & layers_)) return false;
  return std::ranges::all_of(planes_, [&](Vec4 plane) {
    // How far the box reaches along the plane's normal; it is out only if its innermost corner is
    // too.
    const float reach = glm::dot(glm::abs(Vec3(plane)), glm::abs(bounds.extents()));
    return glm::dot(plane, Vec4(bounds.center, 1)) + reach >= 0;
  });
}

void VisibilityWatcher::Watch(Object& object) {
  if (!object.Get<VisibilityWatcher>()) object.Add<VisibilityWatcher>();
}

void VisibilityWatcher::OnLateFrame() {
  const Renderer* renderer = object().Get<Renderer>();
  const bool visible = renderer && std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
                         return Sight(*camera).Sees(*renderer);
                       });
  // The field starts false, so an object that begins out of view is not notified of it.
  if (visible == std::exchange(visible_, visible)) return;
  object().Notify(visible ? &Component::OnBecameVisible : &Component::OnBecameInvisible);
}

}  // namespace game::inline engine
