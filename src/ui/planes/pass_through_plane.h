// PassThroughPlane: the base of the surfaces that can be dragged, also by the buttons on them.
#pragma once

#include "engine/render/camera.h"
#include "ui/buttons/button_handler.h"

namespace game::ui {

/// Where the pointer meets a plane, seen through a camera; zero when it does not.
Vec3 PointerOnPlane(const Camera* camera, const Plane& plane);

class PassThroughPlane : public IButtonHandler {
 public:
  /// The main camera unless set.
  Handle<Camera> customCamera;

  void OnCreated() override;
  void OnBegin() override { planeHit = {object().position()}; }

  Vec3 GetHitPoint() const { return PointerOnPlane(customCamera, planeHit); }
  /// The mouse wheel's notches in this frame while the pointer is over the plane, what lies on it
  /// or a button that it carries; otherwise 0.
  float WheelNotches() const;

  virtual void MouseDownFromButton() { OnPress(); }
  virtual void MouseDragFromButton() { OnPressDrag(); }
  /// Also comes without a press: from the select key, or from under a dialog.
  virtual void MouseUpFromButton() { OnRelease(); }

  static void Describe(Schema<PassThroughPlane>& schema);

 private:
  Plane planeHit;
};

}  // namespace game::ui
