/*
 * Finds where the pointer meets the plane, and decides whether the wheel's movement belongs to
 * this surface. Both serve the planes that derive from it.
 */
#include "ui/planes/pass_through_plane.h"

#include "engine/input/input.h"
#include "engine/input/pointer_routing.h"
#include "ui/buttons/button_controller.h"

namespace game::ui {

Vec3 PointerOnPlane(const Camera* camera, const Plane& plane) {
  // No camera gives the same zero as a ray that misses.
  if (!camera) return {};
  return plane.Intersect(camera->ScreenToRay(Input::pointer())).value_or(Vec3());
}

float PassThroughPlane::WheelNotches() const {
  if (Input::wheel() == 0) return 0;
  // As a press would: a dialog's backdrop takes it first.
  const Object* under = ObjectAt(Input::pointer());
  if (!under) return 0;
  const GenericButton* button = under->Get<GenericButton>();
  // A button may lie outside the plane's object and still count, through its mContainerPlane.
  const bool isOnPlane = LiesIn(*under, object()) || (button && button->mContainerPlane == this);
  return isOnPlane ? Input::wheel() : 0;
}

void PassThroughPlane::OnCreated() {
  if (!customCamera) customCamera = Camera::Main();
}

void PassThroughPlane::Describe(Schema<PassThroughPlane>& schema) {
  schema.Base<IButtonHandler>().Field("customCamera", &PassThroughPlane::customCamera);
}

}  // namespace game::ui
