// CameraFollowArrow: trails an arrow as if on a leash, and turns very slowly to look along it.
//
// It heads for no point lower than 2 units, and stops where it would get too far from the launch.
#pragma once

#include "engine/scene/component.h"

namespace game::archery {

class CameraFollowArrow : public Component {
 public:
  /// An arrow, whose own x axis points to its tail. Without one the camera is left alone.
  Handle<Object> target;
  float distance = 10;   ///< The length of the leash.
  float zoomSpeed = 10;  ///< The share of the way that is gone in a second.
  float maxDistanceFromLaunchPoint = 40;
  Vec3 initialPosition;  ///< The launch point.
  Vec3 lastPosition;

  void OnCreated() override { lastPosition = object().position(); }
  void OnLateFrame() override;

  void RecordStartPosition() { initialPosition = lastPosition = object().position(); }

  static void Describe(Schema<CameraFollowArrow>& schema);

 private:
  void Turn();
  Vec3 WantedPoint() const;
};

}  // namespace game::archery
