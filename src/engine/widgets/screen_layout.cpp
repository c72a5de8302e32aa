/*
 * Fits objects to the part of the world that the screen shows. Refresh turns the camera's pixel
 * view, or the safe area, into a rectangle in world units around the camera's axis, and passes it
 * to the derived class's Fit when it differs from the last one. The anchor places its object by
 * that rectangle, and the stretch sizes its object by it.
 */
#include "engine/widgets/screen_layout.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/system/screen.h"

namespace game::inline engine {

void ScreenLayout::Refresh() {
  const Camera* camera = enabled() ? Camera::Showing(object()).get() : nullptr;
  if (!camera) return;

  // Worked out from the projection alone, so that it is the same wherever the camera goes.
  const float depth = camera->orthographic ? 1 : camera->WorldToScreen(object().position()).z;
  const Rect pixels = camera->pixelRect();
  // Half the view's height is depth / projection[1][1]: an orthographic 0.2 at 1000 pixels gives 2
  // / 0.2 / 1000 = 0.01 units per pixel.
  const float unitsPerPixel = 2 * depth / camera->projectionMatrix()[1][1] / pixels.height;
  const Rect area = safeArea ? Screen::safeArea() : pixels;
  const Vec2 corner = (Vec2(area.x, area.y) - pixels.center()) * unitsPerPixel;
  const Rect view{corner.x, corner.y, area.width * unitsPerPixel, area.height * unitsPerPixel};

  // Only the view is compared, so a new margin, point or offset alone causes no new fit.
  if (view == fittedView_) return;
  fittedView_ = view;
  Fit(*camera, view);
}

Vec2 ScreenLayout::OnAxes(Vec2 wanted, Vec2 present) const {
  return {axes == ScreenAxes::Y ? present.x : wanted.x,
          axes == ScreenAxes::X ? present.y : wanted.y};
}

void ScreenLayout::Describe(Schema<ScreenLayout>& schema) {
  schema.Field("axes", &ScreenLayout::axes).Field("safeArea", &ScreenLayout::safeArea);
}

void ScreenAnchor::Fit(const Camera& camera, const Rect& view) {
  const Vec2 middle = object().parent() ? Vec2() : Vec2(camera.object().position());
  const Vec2 wanted = middle + Vec2(view.x, view.y) + view.size() * point + offset;
  const Vec3 present = object().localPosition();
  object().SetLocalPosition(Vec3(OnAxes(wanted, present), present.z));
}

void ScreenAnchor::Describe(Schema<ScreenAnchor>& schema) {
  schema.Base<ScreenLayout>()
      .Field("point", &ScreenAnchor::point)
      .Field("offset", &ScreenAnchor::offset);
}

void ScreenStretch::Fit(const Camera&, const Rect& view) {
  const Vec2 wanted = glm::max(view.size() - margin * 2.0f, 0.0f);
  SpriteRenderer* picture = object().Get<SpriteRenderer>();
  const Vec2 present = picture ? Vec2(picture->localBounds().size) : Vec2();
  if (cover) {
    // Returns here without a sprite renderer too, and keeps zero out of the division below.
    if (present.x <= 0 || present.y <= 0) return;
    // An axis left out counts as 0, so a chosen one decides: 16x9 over a 4x3 sprite gives 4 and 3,
    // hence scale 4.
    const Vec2 factors = OnAxes(wanted / present, {});
    object().SetLocalScale(Vec3(Vec2(std::max(factors.x, factors.y)), 1));
    return;
  }
  if (picture) picture->size = OnAxes(wanted, present);
  if (BoxCollider* box = object().Get<BoxCollider>()) {
    box->size = Vec3(OnAxes(wanted, box->size), box->size.z);
  }
}

void ScreenStretch::Describe(Schema<ScreenStretch>& schema) {
  schema.Base<ScreenLayout>()
      .Field("margin", &ScreenStretch::margin)
      .Field("cover", &ScreenStretch::cover);
}

}  // namespace game::inline engine
