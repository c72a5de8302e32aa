// Shooter: turns a press, a drag and a release into a throw, and keeps the pool of balls.
//
// The mode says where the next ball goes, and when. The drag may start anywhere below the top bar,
// and dots show the way that the ball will take. Dragging to the screen's edge gives the aim up.
#pragma once

#include <vector>

#include "engine/physics/cloth.h"
#include "games/basketball/ball.h"

namespace game::screens {
class GameScreenController;
}

namespace game::basketball {

class AdaptiveCamera;
class ControllerBase;

class Shooter : public Component {
 public:
  /// No more than 50 are drawn.
  static inline int& aimDotsNum = ProcessWide<int>(0);

  Handle<Cloth> net;
  Handle<Renderer> TrajectoryPointPrefab;
  Handle<Ball> ballPrefab;
  /// Optional. It rings the ball in hand, which is small in a wide view.
  Handle<Object> ballMarker;
  /// The impulse for each unit of the world that is dragged.
  float power = 2.5f;
  /// Throws against the drag, as a slingshot does.
  bool inverseAim = false;

  Vec3 newBallPosition;
  /// The ball in hand, or else the one that was thrown last.
  Handle<Ball> currentBall;
  bool isPressed = false;
  bool isBallThrown = false;

  void OnCreated() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnLateFrame() override;

  bool hasBallInHand() const { return currentBall && !isBallThrown; }
  /// With true, the ball comes in the next frame of play that shows the normal view.
  void spawnBall(bool shouldSpanOnNextUpdate);
  /// Puts a ball at `newBallPosition`: the one in hand, a spare one or a new one.
  virtual void PoolBall();
  /// Does nothing while five active balls move the net already.
  virtual void addBallCollider2Net(SphereCollider& collider);

  static void Describe(Schema<Shooter>& schema);

 private:
  bool isInPlay() const;
  Ball& SpareBall();
  Ball& addBall();
  void ShowMarker();
  void BeginAim();
  void EndAim();
  void throwBall();
  void UpdateTrajectory(Vec3 startPos, Vec3 velocity);
  void ClearDots();

  std::vector<Handle<Ball>> balls;
  std::vector<Handle<Renderer>> trajectoryPoints;
  Handle<Object> spawnedObjects;
  /// A screen point, so that the aim holds while the camera settles on a new ball.
  Vec2 mouseStartPos;
  Vec3 throwForce;
  bool isBallNeeded = false;
  Handle<screens::GameScreenController> screenController;
  Handle<AdaptiveCamera> adaptiveCamera;
  Handle<ControllerBase> controllerBase;
};

/// Takes no input, and only lets the scene's AutoThrow ball move the net.
class DemoShooter : public Shooter {
 public:
  void OnCreated() override;
  void OnBegin() override {}
  void OnFrame() override {}
  void OnLateFrame() override {}
};

}  // namespace game::basketball
