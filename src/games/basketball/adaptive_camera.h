// AdaptiveCamera: the view of the court.
//
// The normal view is orthographic. It keeps a pivot on its left edge, and zooms so that the ball
// stands at four fifths of its width. A high shot that has not touched the ring may be shown in an
// extra, perspective view until it is down.
#pragma once

#include <array>

#include "engine/base/process_wide.h"
#include "engine/render/camera.h"

namespace game::basketball {

class Ball;
class Shooter;

class AdaptiveCamera : public Component {
 public:
  enum class Mode { Off, UnderBoard, FollowBall, RandomChoice };

  /// An extra view is running.
  static inline bool& extraMode = ProcessWide<bool>(false);

  /// The object "pivot" unless set.
  Handle<Object> leftSidePivot;
  Mode CamExtraMode = Mode::Off;
  float resizeTime = 0.5f;
  float minCameraSize = 6;
  float maxCameraSize = 20;
  /// Beyond this size the view grows upwards rather than into the ground.
  float risesFromSize = 20;
  /// The view to turn and move to; where the camera starts unless set.
  Vec3 targetEulerAngles;
  Vec3 targetPosition;
  float perspectiveNearClipPlane = 0.3f;
  /// How far the pivot may be from the left edge, in widths of the view.
  float defaultCameraDeltaMoveOffset = 1e-8f;
  float cameraDeltaMoveOffset = 0;

  void OnCreated() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnDeactivated() override { StopFollowing(); }

  /// Glides to the size that suits a ball there, or to a size.
  void ResizeCam(Vec3 ballPos);
  void ResizeCam(float newSize);
  void MoveToTargetPosition();
  void RotateToTargetAngle();
  /// Does both at once.
  void JumpToTarget();
  /// Ends an extra view.
  void GoToNormal();

  static void Describe(Schema<AdaptiveCamera>& schema);

 private:
  float ViewportX(Vec3 point) const;
  /// Whether the view would look any different at the one size than at the other.
  bool LooksApart(float size, float otherSize) const;
  float rise() const;
  bool IsAloft(const Ball& ball) const;
  void Resize();
  void KeepPivotOnEdge();
  void BeginExtraView(Ball& ball);
  void ShowExtraView();
  /// Looks less far down where the ball would leave the view.
  void LookAtRingPast(Vec3 ballPos);
  void StopFollowing();

  Handle<Camera> thisCamera;
  Handle<Shooter> shooter;
  Handle<Object> basket;

  bool needResize = false;
  float currentLerpTime = 0;
  float fromSize = 0;
  float toSize = 0;
  Vec3 trackedBallPos;

  Handle<Ball> ballBeingFollowedInFollowBallCameraMode;
  bool isUnderBoard_ = false;
  /// The normal view, while an extra one runs.
  Vec3 lastPos;
  Quat lastRot;
  float ortographicNearClipPlane = 0.3f;
};

constexpr auto EnumNames(AdaptiveCamera::Mode) {
  return std::to_array<std::string_view>({"Off", "UnderBoard", "FollowBall", "RandomChoice"});
}

}  // namespace game::basketball
