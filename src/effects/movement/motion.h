// Components that move their own object: drifting, bouncing, starting over and sliding in.
#pragma once

#include "effects/background_box.h"

namespace game::effects {

/// Drifts. Once it has wholly left the background box on one side, it comes back from the other.
class MoveInsideBounds : public Component {
 public:
  Vec3 speed;             ///< Units a physics step.
  Handle<Object> bounds;  ///< The background box, unless it is the scene's usual one.

  void OnBegin() override;
  void OnPhysicsStep() override;

  static void Describe(Schema<MoveInsideBounds>& schema);

 private:
  Bounds rendererBounds;
  BackgroundBox box_;
};

/// Drifts, and turns back in x whenever it meets a 3D collider.
class MoveInsideScreen : public Component {
 public:
  Vec3 speed;  ///< Units a physics step.

  void OnPhysicsStep() override { object().SetPosition(object().position() + speed); }
  void OnContact(Collider& other) override { TurnBackFrom(other); }
  void OnTriggerEnter(Collider& other) override { TurnBackFrom(other); }

  static void Describe(Schema<MoveInsideScreen>& schema);

 private:
  void TurnBackFrom(const Collider& other);
};

/// Starts at `startPosition`, and is put back there whenever it has fallen below `underY`.
class Spawner : public Component {
 public:
  Vec3 startPosition;  ///< In the world.
  float underY = 0;

  void OnBegin() override { object().SetPosition(startPosition); }
  void OnFrame() override;

  static void Describe(Schema<Spawner>& schema);
};

/// Slides into its place from `distance` away each time it is enabled.
class appear : public Component {
 public:
  Vec3 distance;
  float delay = 0;          ///< Seconds. Only the first slide waits.
  float smoothTime = 0.5f;  ///< Seconds that the slide roughly takes.

  void OnCreated() override { startPos = object().localPosition(); }
  void OnActivated() override;
  void OnPhysicsStep() override;

  static void Describe(Schema<appear>& schema);

 private:
  Routine MoveAfterDelay();

  Vec3 startPos;
  bool move = false;
  Vec3 velocity;
};

}  // namespace game::effects
