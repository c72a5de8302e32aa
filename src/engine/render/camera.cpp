/*
 * Turns a camera's settings and its object's pose into matrices, pixel rectangles and conversions
 * between screen and world, and picks cameras out of the scene. The aspect comes from the clamped
 * pixel rectangle; the orthographic matrix and the screen conversions take it through HalfView,
 * and so agree on what lies where. Nothing is cached: the fields, the object and the screen size
 * are read anew at each call.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/world.h"
#include "engine/system/screen.h"

namespace game::inline engine {
namespace {

/// Half the width and height of what the camera sees at that distance.
Vec2 HalfView(const Camera& camera, float distance) {
  // An orthographic view is as high at any distance. A perspective one grows: at 60 degrees and
  // distance 10, half is 10 * tan(30°), about 5.77.
  const float halfHeight = camera.orthographic
                               ? camera.orthographicSize
                               : distance * std::tan(glm::radians(camera.fieldOfView) / 2);
  return {halfHeight * camera.aspect(), halfHeight};
}

}  // namespace

Handle<Camera> Camera::Main() {
  for (Camera* camera : FindAll<Camera>()) {
    if (camera->enabled() && camera->object().tag == "MainCamera") return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = FindAll<Camera>();
  std::erase_if(cameras, [](const Camera* camera) { return !camera->enabled(); });
  // Stable, so that cameras of equal depth keep the order in which FindAll gave them.
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

Handle<Camera> Camera::Showing(const Object& object) {
  Camera* topmost = nullptr;
  for (Camera* camera : All()) {
    // No early exit: All() runs from lowest to highest, so the last match is the topmost.
    if (camera->layerMask() & object.layer) topmost = camera;
  }
  return topmost;
}

LayerMask Camera::layerMask() const {
  LayerMask mask = layers.empty() ? kAllLayers : 0;
  for (const std::string& layer : layers) mask |= LayerNamed(layer);
  return mask;
}

Rect Camera::pixelRect() const {
  // Clamping corners, not the size, cuts off what lies outside: x -0.25 with width 0.75 leaves 0
  // to 0.5.
  const auto onScreen = [](Vec2 corner) { return glm::clamp(corner, 0.0f, 1.0f) * Screen::size(); };
  const Vec2 low = onScreen({viewport.x, viewport.y});
  // At least a pixel each way, so that aspect() and ScreenToWorld don't divide by zero when the
  // viewport is off the screen.
  const Vec2 size = glm::max(onScreen({viewport.right(), viewport.top()}) - low, 1.0f);
  return {low.x, low.y, size.x, size.y};
}

float Camera::aspect() const {
  const Rect pixels = pixelRect();
  return pixels.width / pixels.height;
}

Mat4 Camera::viewMatrix() const {
  // The inverse of the object's pose, without its scale: the position is taken away first, then
  // the rotation undone.
  return glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

Mat4 Camera::projectionMatrix() const {
  if (!orthographic) {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClip, farClip);
  }
  const Vec2 half = HalfView(*this, 0);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint, float distance) const {
  const Rect pixels = pixelRect();
  // From -1 to 1 across the view: in an 800 by 600 rectangle at the origin, (600, 300) gives (0.5,
  // 0).
  const Vec2 offset = (screenPoint - pixels.center()) / (pixels.size() / 2.0f);
  return object().position() +
         object().rotation() * Vec3(offset * HalfView(*this, distance), distance);
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
  const Rect pixels = pixelRect();
  const Vec3 seen = glm::conjugate(object().rotation()) * (worldPoint - object().position());
  const Vec2 half = HalfView(*this, seen.z);
  // In the plane of a perspective camera the view has no size, so the centre stands in for a
  // division by zero.
  const Vec2 offset = half.y == 0 ? Vec2(0) : Vec2(seen) / half;
  return {pixels.center() + offset * pixels.size() / 2.0f, seen.z};
}

Ray Camera::ScreenToRay(Vec2 screenPoint) const {
  const Vec3 origin = ScreenToWorld(screenPoint, nearClip);
  if (orthographic) return {origin, object().rotation() * kForward};
  // Perspective rays spread, so the direction runs between the same pixel's points on the near and
  // far planes.
  return {origin, glm::normalize(ScreenToWorld(screenPoint, farClip) - origin)};
}

void Camera::Describe(Schema<Camera>& schema) {
  schema.Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("depth", &Camera::depth)
      .Field("viewport", &Camera::viewport)
      .Field("background", &Camera::background)
      .Field("layers", &Camera::layers);
}

}  // namespace game::inline engine
