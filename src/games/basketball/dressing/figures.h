// What lives on and around the court: the spectators, the jumper, and two small helpers for props.
#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"

namespace game::basketball {

/// Idles, and jumps for a goal. Every ball tells every spectator how it ended.
class Spectator : public Component {
 public:
  const AudioClip* clapSound = nullptr;
  const AudioClip* failSound = nullptr;

  void OnCreated() override { animator = object().Get<Animator>(); }
  void OnBegin() override { RandomAction(); }

  void OnGoal();
  void OnFail();
  void RandomAction();
  void GotoIdle();
  void StopJump() { animator->SetBool("Jump_b", false); }

  static void Describe(Schema<Spectator>& schema);

 private:
  Handle<Animator> animator;
};

/// Jumps whenever it lands, and sends a ball that hits it on its way.
class Jumper : public Component {
 public:
  Vec3 force;  ///< The impulse of a jump.
  const AudioClip* hitSound = nullptr;

  void OnCreated() override { animator = object().Get<Animator>(); }
  void OnBegin() override { Jump(); }
  void OnContact(Collider& other) override;

  void Jump();
  void StopJump();

  static void Describe(Schema<Jumper>& schema);

 private:
  Routine OnMyImpulse(Handle<RigidBody> ball);

  Handle<Animator> animator;
};

/// Circles its target about the world's up axis, facing it.
class RotateAndLook : public Component {
 public:
  Handle<Object> target;
  float speed = 10;  ///< Degrees a second.

  void OnFrame() override;

  static void Describe(Schema<RotateAndLook>& schema);
};

/// Keeps its object flat on the floor under its parent, and as solid as the parent's renderer.
class FloorShadow : public Component {
 public:
  void OnLateFrame() override;
};

}  // namespace game::basketball
