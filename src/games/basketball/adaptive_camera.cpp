/*
 * Frames the court during play by keeping a pivot at the left edge of an orthographic view and the
 * ball near the right. KeepPivotOnEdge notices when the pivot has drifted, picks a new size from
 * the ball's position and shifts the camera; Resize then eases to that size over the following
 * frames. A special, clear ball that is high enough switches to a perspective view, from under the
 * board or behind the ball. That view takes over the frame until the ball drops, is replaced or
 * play ends, and GoToNormal restores the saved pose.
 */
#include "games/basketball/adaptive_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "games/basketball/basketball_screen_controller.h"
#include "games/basketball/dressing/transformer.h"
#include "games/basketball/shooter.h"

namespace game::basketball {
namespace {

// Where the ball should stand across the view, from 0 at the left to 1 at the right.
constexpr float kBallViewportX = 0.8f;
/// A ball below this height needs at least this size to be seen.
constexpr float kLowBallY = 3;
constexpr float kLowBallSize = 5;
constexpr float kRisePerSize = 0.8f;
/// Views whose edges lie closer than this look the same.
constexpr float kLeastVisiblePixels = 0.5f;

/// In units for a move, and in degrees for a turn.
constexpr float kCloseEnough = 0.05f;
constexpr float kMoveSeconds = 0.25f;
constexpr float kTurnSeconds = 1.5f;

/// A pivot that is further from the edge, in widths of the view, is caught up with quickly.
constexpr float kFarPivot = 0.001f;
// Multiplied by an offset in view widths, this gives the units to move in one frame.
constexpr float kCatchUpUnitsPerWidth = 20;

constexpr float kUnderBoardFieldOfView = 95;
constexpr Vec3 kUnderBoardPosition{-6.5f, 1.4f, -2.3f};
constexpr float kFollowFieldOfView = 45;
constexpr float kFollowDistanceUnits = 2;
constexpr float kFollowHeightRatio = 1.1f;
/// Above the middle, in fields of view. Any higher, and a steep shot goes under the top bar.
constexpr float kHighestBallInView = 0.28f;
constexpr float kDownBelowRingUnits = 0.5f;

}  // namespace

void AdaptiveCamera::OnCreated() {
  thisCamera = object().Get<Camera>();
  // A zero vector counts as not set, so the pose in the scene becomes the target.
  if (targetPosition == Vec3()) targetPosition = object().position();
  if (targetEulerAngles == Vec3()) targetEulerAngles = object().eulerAngles();
  if (!leftSidePivot) leftSidePivot = Find("pivot");
}

void AdaptiveCamera::OnBegin() {
  cameraDeltaMoveOffset = defaultCameraDeltaMoveOffset;
  // Kept because the perspective view replaces it and GoToNormal has to put it back.
  ortographicNearClipPlane = thisCamera->nearClip;
  shooter = Find<Shooter>("Shooter");
  basket = Find("ring");
  extraMode = false;
  JumpToTarget();
}

void AdaptiveCamera::OnFrame() {
  const BasketballScreenController& screen = *BasketballScreenController::data;
  if (!screen.isPlaying) {
    // A pause leaves the perspective view as it is, so that it can go on afterwards.
    if (extraMode && screen.gameState != BasketballScreenController::State::Paused) GoToNormal();
    return;
  }
  Ball* ball = shooter->currentBall;
  if (!extraMode && CamExtraMode != Mode::Off && ball && ball->isSpecial && ball->isClear &&
      IsAloft(*ball)) {
    BeginExtraView(*ball);
  }
  // Skips the steps below, which are meant for the orthographic view.
  if (extraMode) return ShowExtraView();
  // Before the pivot check, so that the check measures with this frame's size.
  if (needResize) Resize();
  KeepPivotOnEdge();
}

void AdaptiveCamera::ResizeCam(Vec3 ballPos) {
  Log("AdaptiveCamera ResizeCam to ballPos=({:.1f}, {:.1f}, {:.1f})", ballPos.x, ballPos.y,
      ballPos.z);
  // With the left edge held, the ball's share of the width shrinks as the size grows: a ball at
  // 1.0 in a view of size 4 asks for 1.0 / 0.8 * 4 = 5.
  ResizeCam(ViewportX(ballPos) / kBallViewportX * thisCamera->orthographicSize);
}

void AdaptiveCamera::ResizeCam(float newSize) {
  Log("AdaptiveCamera ResizeCam to newSize={} fromSize={}", newSize, fromSize);
  // Reads trackedBallPos, so KeepPivotOnEdge stores it before calling.
  if (trackedBallPos.y < kLowBallY) newSize = std::max(newSize, kLowBallSize);
  // The upper limit is applied last and wins over both the lower limit and the size for a low
  // ball.
  newSize = std::min(std::max(newSize, minCameraSize), maxCameraSize);
  // While a resize is running the new size is compared with its goal, so asking for the same size
  // again does not restart the easing.
  if (LooksApart(newSize, needResize ? toSize : thisCamera->orthographicSize)) {
    fromSize = thisCamera->orthographicSize;
    toSize = newSize;
    needResize = true;
    currentLerpTime = 0;
  }
  RotateToTargetAngle();
  MoveToTargetPosition();
}

void AdaptiveCamera::MoveToTargetPosition() {
  const float y = targetPosition.y + rise();
  // Height alone decides. KeepPivotOnEdge shifts x all the time, so a difference there starts no
  // move by itself.
  if (std::abs(object().position().y - y) <= kCloseEnough) return;
  MoveTo(object(), Axes{.x = targetPosition.x, .y = y}, {.time = kMoveSeconds});
}

void AdaptiveCamera::RotateToTargetAngle() {
  const Vec3 from = object().eulerAngles();
  Vec3 turn;
  // Taken per axis as the short way round, so that 350 to 10 degrees counts as 20.
  for (int axis = 0; axis < 3; ++axis) turn[axis] = DeltaAngle(from[axis], targetEulerAngles[axis]);
  if (glm::length(turn) > kCloseEnough)
    RotateTo(object(), targetEulerAngles, {.time = kTurnSeconds});
}

void AdaptiveCamera::JumpToTarget() {
  object().SetEulerAngles(targetEulerAngles);
  // The depth is left as it was; only x and y have a target.
  object().SetPosition({targetPosition.x, targetPosition.y + rise(), object().position().z});
}

float AdaptiveCamera::ViewportX(Vec3 point) const {
  const Rect view = thisCamera->pixelRect();
  // Falls below 0 or above 1 for a point outside the view.
  return (thisCamera->WorldToScreen(point).x - view.x) / view.width;
}

bool AdaptiveCamera::LooksApart(float size, float otherSize) const {
  // A change of size moves the far edges of the view by this many pixels.
  const Rect view = thisCamera->pixelRect();
  // At 1920 pixels, sizes 5 and 5.001 differ by 0.001 * 1920 / 5 = 0.38 pixels and look the same,
  // while 5 and 5.01 differ by 3.84. The least camera size bounds the divisor from below.
  const float pixels = std::abs(size - otherSize) * std::max(view.width, view.height) /
                       std::max(std::min(size, otherSize), minCameraSize);
  return pixels >= kLeastVisiblePixels;
}

float AdaptiveCamera::rise() const {
  // Nothing up to risesFromSize, then 0.8 units for each unit of size: 5 above it lifts the camera
  // by 4.
  return std::max(thisCamera->orthographicSize - risesFromSize, 0.0f) * kRisePerSize;
}

bool AdaptiveCamera::IsAloft(const Ball& ball) const {
  return ball.isActive() && !ball.isFailed &&
         ball.object().position().y > basket->position().y - kDownBelowRingUnits;
}

void AdaptiveCamera::Resize() {
  // Held at resizeTime, so that the last step lands on the end of the easing and needResize goes
  // off in the same frame.
  currentLerpTime = std::min(currentLerpTime + Time::delta(), resizeTime);
  needResize = currentLerpTime < resizeTime;
  const float oldRise = rise();
  thisCamera->orthographicSize = std::lerp(fromSize, toSize, EaseOut(currentLerpTime / resizeTime));
  // Adds the change in rise instead of setting the height, so that any other offset the camera has
  // at the moment is kept.
  object().SetPosition(object().position() + kUp * (rise() - oldRise));
}

void AdaptiveCamera::KeepPivotOnEdge() {
  const float offset = ViewportX(leftSidePivot->position());
  const float pixels = std::abs(offset) * thisCamera->pixelRect().width;
  // Small offsets are ignored by two measures, a share of the width and half a pixel, which keeps
  // the camera from trembling.
  if (std::abs(offset) <= cameraDeltaMoveOffset || pixels < kLeastVisiblePixels ||
      !shooter->currentBall) {
    return;
  }
  trackedBallPos = shooter->currentBall->object().position();
  ResizeCam(trackedBallPos);

  // A narrow view would overshoot at the full pace.
  const float width = 2 * thisCamera->orthographicSize * thisCamera->aspect();
  const float pace = std::abs(offset) > kFarPivot ? std::min(kCatchUpUnitsPerWidth, width) : 1;
  // A pivot right of the edge moves the camera right. In a view 20 units wide an offset of 0.1
  // moves it 2 units, the whole error; at 40 wide the pace stays 20, and half is left for the next
  // frames.
  object().SetPosition(object().position() + kRight * (offset * pace));
}

void AdaptiveCamera::BeginExtraView(Ball& ball) {
  ballBeingFollowedInFollowBallCameraMode = &ball;
  extraMode = true;
  // Running moves and turns would fight the new view, and have to end before the pose to return to
  // is saved.
  StopTweens(object());
  lastPos = object().position();
  lastRot = object().rotation();
  thisCamera->orthographic = false;
  thisCamera->nearClip = perspectiveNearClipPlane;
  BasketballScreenController::data->switchMaxHeightUI();

  if (CamExtraMode == Mode::RandomChoice) {
    isUnderBoard_ = Random().Int(0, 2) == 1;
  } else {
    isUnderBoard_ = CamExtraMode == Mode::UnderBoard;
    thisCamera->fieldOfView = isUnderBoard_ ? kUnderBoardFieldOfView : kFollowFieldOfView;
  }
}

void AdaptiveCamera::ShowExtraView() {
  Ball* ball = ballBeingFollowedInFollowBallCameraMode;
  // The handle is tested first, as the ball may be gone by now.
  if (!ball || ball != shooter->currentBall || !IsAloft(*ball)) return GoToNormal();

  const Vec3 ballPos = ball->object().position();
  if (isUnderBoard_) {
    object().SetPosition(kUnderBoardPosition);
    object().LookAt(ballPos);
    return;
  }
  // Sits 2 units further along x than the ball and a tenth higher: a ball at height 5 puts the
  // camera at 5.5.
  object().SetPosition({ballPos.x + kFollowDistanceUnits, ballPos.y * kFollowHeightRatio, 0});
  if (object().position().x > basket->position().x) LookAtRingPast(ballPos);
  ball->PlayInWindSound();
}

void AdaptiveCamera::LookAtRingPast(Vec3 ballPos) {
  object().LookAt(basket->position());
  const Vec3 toBall = ballPos - object().position();
  // Degrees downward from the camera to the ball, with x negated because the ball lies on the
  // lower x side. From 2 units away and 0.5 above, it is about 14.
  const float ballPitch = glm::degrees(std::atan2(-toBall.y, -toBall.x));
  Vec3 angles = object().eulerAngles();
  // Looking down at the ring must not push the ball out at the top. With a field of view of 45 the
  // ball may stand 12.6 degrees above the middle, so a ball at 14 limits the pitch to 26.6.
  // DeltaAngle makes the pitch signed, as 350 would otherwise compare as larger than the limit.
  angles.x =
      std::min(DeltaAngle(0, angles.x), ballPitch + kHighestBallInView * thisCamera->fieldOfView);
  object().SetEulerAngles(angles);
}

void AdaptiveCamera::StopFollowing() {
  // The handle is emptied as it is read, so a second call stops nothing twice.
  if (Ball* ball = std::exchange(ballBeingFollowedInFollowBallCameraMode, {}))
    ball->StopInWindSound();
}

void AdaptiveCamera::GoToNormal() {
  Log("AdaptiveCamera GoToNormal");
  StopFollowing();
  extraMode = false;
  thisCamera->orthographic = true;
  thisCamera->nearClip = ortographicNearClipPlane;
  // Relies on the pose saved by BeginExtraView. The orthographic size was not touched meanwhile,
  // so a resize that was interrupted carries on from where it stood.
  object().SetPosition(lastPos);
  object().SetRotation(lastRot);
  BasketballScreenController::data->switchMaxHeightUI();
}

void AdaptiveCamera::Describe(Schema<AdaptiveCamera>& schema) {
  schema.Field("leftSidePivot", &AdaptiveCamera::leftSidePivot)
      .Field("CamExtraMode", &AdaptiveCamera::CamExtraMode)
      .Field("resizeTime", &AdaptiveCamera::resizeTime)
      .Field("minCameraSize", &AdaptiveCamera::minCameraSize)
      .Field("maxCameraSize", &AdaptiveCamera::maxCameraSize)
      .Field("risesFromSize", &AdaptiveCamera::risesFromSize)
      .Field("targetEulerAngles", &AdaptiveCamera::targetEulerAngles)
      .Field("targetPosition", &AdaptiveCamera::targetPosition)
      .Field("perspectiveNearClipPlane", &AdaptiveCamera::perspectiveNearClipPlane)
      .Field("defaultCameraDeltaMoveOffset", &AdaptiveCamera::defaultCameraDeltaMoveOffset);
}

}  // namespace game::basketball
