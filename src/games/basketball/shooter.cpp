/*
 * Runs the cycle of a ball: it is put in hand, aimed by dragging, thrown, and followed by another
 * from the pool. OnFrame handles requests for balls, presses and releases, while OnLateFrame turns
 * the drag into throwForce and lays out the dots. A release throws with the force that the last
 * OnLateFrame worked out. The flags isPressed, isBallThrown and isBallNeeded carry the state
 * between frames, and hasBallInHand decides whether an aim may begin.
 */
#include "games/basketball/shooter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/system/screen.h"
#include "engine/widgets/canvas.h"
#include "games/basketball/adaptive_camera.h"
#include "games/basketball/basketball_screen_controller.h"
#include "games/basketball/modes/controller_base.h"
#include "screens/game_screen_controller.h"
#include "ui/bars/game_ui.h"

namespace game::basketball {
namespace {

constexpr int kMostDots = 50;
constexpr float kSecondsPerDot = 0.05f;
/// The part of the screen, in fractions, that an aim has to stay in.
constexpr Rect kAimingArea{0.03f, 0.03f, 0.94f, 0.94f};

/// In a wider view than this, the dots and the marker grow so as to keep their size on the screen.
constexpr float kWidestPlainView = 9;

Vec3 AidScale() {
  // A view of size 18 doubles the scale, and one of size 6 leaves it at 1.
  return Vec3(std::max(Camera::Main()->orthographicSize / kWidestPlainView, 1.0f));
}

void PointAlong(Object& object, Vec3 direction) {
  object.SetEulerAngles({0, 0, glm::degrees(std::atan2(direction.y, direction.x))});
}

}  // namespace

void Shooter::OnCreated() {
  adaptiveCamera = Find<AdaptiveCamera>();
  screenController = Find<screens::GameScreenController>();
  // Made before OnBegin, which puts the dots under it, as addBall does with each ball.
  spawnedObjects = &CreateObject("SpawnedObjects");
}

void Shooter::OnBegin() {
  controllerBase = Find<ControllerBase>();
  Object& dots = CreateObject("Dots", spawnedObjects);
  for (int i = 0; i < kMostDots; ++i) {
    trajectoryPoints.push_back(&Instantiate(*TrajectoryPointPrefab, {.parent = &dots}));
    trajectoryPoints.back()->sortingOrder = i;
  }
  ClearDots();
}

void Shooter::OnFrame() {
  if (!isInPlay()) {
    // The release would go unseen, and the aim would then follow a pointer that is not held.
    if (isPressed) EndAim();
    return;
  }
  // While extraMode is on, the request stays set and is met in a later frame.
  if (isBallNeeded && !AdaptiveCamera::extraMode) PoolBall();
  if (!isPressed && Input::PointerPressed()) {
    BeginAim();
  } else if (isPressed && Input::PointerReleased()) {
    EndAim();
    // EndAim leaves throwForce as it is, so the throw can still use it here.
    throwBall();
  }
}

void Shooter::OnLateFrame() {
  if (ballMarker) ShowMarker();
  if (!isPressed || !isInPlay() || Time::scale() == 0) return;
  // Ending the aim here clears isPressed, so the release that follows throws nothing.
  if (!kAimingArea.Contains(Input::pointer() / Screen::size())) return EndAim();

  const Handle<Camera> camera = Camera::Main();
  // Both screen points go through the camera as it is now, so its own movement does not count as
  // dragging.
  const Vec3 drag = camera->ScreenToWorld(Input::pointer()) - camera->ScreenToWorld(mouseStartPos);
  // With a power of 2.5, a drag of 2 units gives an impulse of 5, reversed under inverseAim.
  throwForce = WithZ(drag, 0) * (inverseAim ? -power : power);
  PointAlong(object(), throwForce);
  const Object& ball = currentBall->object();
  // An impulse divided by the mass is the change of velocity: 5 on a mass of 0.5 starts the ball
  // at 10 units per second.
  UpdateTrajectory(ball.position(), throwForce / ball.Get<RigidBody>()->mass);
}

bool Shooter::isInPlay() const {
  const BasketballScreenController& screen = *BasketballScreenController::data;
  return screen.isPlaying && !screenController->isPaused && !screen.isCourtCovered();
}

void Shooter::spawnBall(bool shouldSpanOnNextUpdate) {
  if (shouldSpanOnNextUpdate) {
    isBallNeeded = true;
  } else {
    PoolBall();
  }
}

void Shooter::PoolBall() {
  // A ball still in hand is used again, so a second call before the throw only moves it to the new
  // position.
  if (!hasBallInHand()) currentBall = &SpareBall();
  isBallThrown = isBallNeeded = false;

  Object& ball = currentBall->object();
  // Has to come before the net is told: addBallCollider2Net takes a slot with an inactive ball as
  // free, and so can find this ball's own old slot.
  ball.SetActive(false);
  addBallCollider2Net(*ball.Get<SphereCollider>());
  ball.SetPosition(newBallPosition);
  ball.SetEulerAngles(Vec3{Random().Int(0, 360), Random().Int(0, 360), Random().Int(0, 360)});
  ball.SetActive(true);
  // Kinematic, so that gravity does not pull the ball down while it waits in hand.
  ball.Get<RigidBody>()->isKinematic = true;
  adaptiveCamera->ResizeCam(newBallPosition);
}

Ball& Shooter::SpareBall() {
  for (const Handle<Ball>& ball : balls) {
    // An inactive ball counts as spare. While all of them are active, the pool grows by one
    // instead.
    if (!ball->object().isActiveSelf()) return *ball;
  }
  return addBall();
}

Ball& Shooter::addBall() {
  return *balls.emplace_back(&Instantiate(*ballPrefab, {.parent = spawnedObjects}));
}

void Shooter::addBallCollider2Net(SphereCollider& collider) {
  if (!net) return;
  const auto slot = std::ranges::find_if(net->spheres, [](const SphereCollider* sphere) {
    return !sphere || !sphere->object().isActive();
  });
  // With no free slot the net's list stays untouched. Otherwise the collider is first removed from
  // its old slot, so that it never fills two.
  if (slot == net->spheres.end()) return;
  // A ball from the pool may still be in the slot that it had before.
  std::ranges::replace_if(
      net->spheres, [&](const SphereCollider* sphere) { return sphere == &collider; },
      Handle<SphereCollider>());
  *slot = &collider;
}

void Shooter::ShowMarker() {
  ballMarker->SetActive(hasBallInHand());
  if (!hasBallInHand()) return;
  ballMarker->SetPosition(currentBall->object().position());
  ballMarker->SetLocalScale(AidScale());
}

void Shooter::BeginAim() {
  if (!hasBallInHand() || Canvas::IsPointerOverWidget()) return;
  const float topMostPos = Find<ui::GameUI>()->GetTopPos();
  Log("topMostPos={} Input.mousePosition.y={}", topMostPos, Input::pointer().y);
  // A press above this height does not start an aim, which leaves the top bar to its own controls.
  if (Input::pointer().y > topMostPos) return;
  isPressed = true;
  mouseStartPos = Input::pointer();
}

void Shooter::EndAim() {
  isPressed = false;
  ClearDots();
}

void Shooter::throwBall() {
  // Set before the mode hears of the throw: if it asks for a ball at once, PoolBall then takes a
  // spare one and leaves the flying ball alone.
  isBallThrown = true;
  currentBall->Launch(throwForce);
  if (controllerBase) controllerBase->OnBallThrown();
}

void Shooter::UpdateTrajectory(Vec3 startPos, Vec3 velocity) {
  ClearDots();
  for (int i = 0; i < std::min(aimDotsNum, kMostDots); ++i) {
    const float seconds = kSecondsPerDot * (i + 1);
    // The velocity that gravity has added by then. Half of it times the time is the distance
    // fallen, and the whole of it tilts the dot along the path. With a gravity of 10 and a throw
    // straight up at 10, the tenth dot, at 0.5 seconds, stands 3.75 above the start.
    const Vec3 fall = -kUp * Physics::kGravity * seconds;
    Renderer& dot = *trajectoryPoints[i];
    dot.object().SetPosition(WithZ(startPos + (velocity + fall / 2.0f) * seconds, 0));
    PointAlong(dot.object(), velocity + fall);
    dot.object().SetLocalScale(AidScale());
    dot.SetEnabled(true);
  }
}

void Shooter::ClearDots() {
  for (const Handle<Renderer>& dot : trajectoryPoints) dot->SetEnabled(false);
}

void Shooter::Describe(Schema<Shooter>& schema) {
  schema.Field("net", &Shooter::net)
      .Field("TrajectoryPointPrefab", &Shooter::TrajectoryPointPrefab)
      .Field("ballPrefab", &Shooter::ballPrefab)
      .Field("ballMarker", &Shooter::ballMarker)
      .Field("power", &Shooter::power);
}

void DemoShooter::OnCreated() {
  // The base OnCreated is not called, so there are no pool parent and no camera here. Only the
  // net, set by the scene, is needed.
  addBallCollider2Net(*Find<AutoThrow>()->object().Get<SphereCollider>());
}

}  // namespace game::basketball
