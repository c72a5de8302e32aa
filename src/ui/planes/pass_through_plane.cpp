#include "ui/planes/pass_through_plane.h"

#include "engine/input/input.h"

namespace game::ui {

Vec3 PointerOnPlane(const Camera* camera, const Plane& plane) {
  if (!camera) return {};
  return plane.Intersect(camera->ScreenToRay(Input::pointer())).value_or(Vec3());
}

void PassThroughPlane::OnCreated() {
  if (!customCamera) customCamera = Camera::Main();
}

void PassThroughPlane::Describe(Schema<PassThroughPlane>& schema) {
  schema.Base<IButtonHandler>().Field("customCamera", &PassThroughPlane::customCamera);
}

}  // namespace game::ui
