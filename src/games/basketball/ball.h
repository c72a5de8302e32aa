// The ball: it tells a goal from a miss by the court's triggers and tags, and makes its own noises.
//
// A thrown Ball raises exactly one of `OnGoal` and `OnFail`. It then fades, and deactivates itself,
// which returns it to the shooter's pool. docs/basketball.md lists what a court has to provide.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/event.h"
#include "engine/base/process_wide.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"

namespace game::basketball {

/// How a goal was scored.
struct Shot {
  float distance = 0;  ///< From where the ball was placed to the ring.
  float height = 0;
  bool floored = false;  ///< It bounced on the floor first.
  bool clear = false;    ///< It did not touch the ring.
  bool special = false;  ///< It was a high-altitude shot.
};

/// By itself, a demonstration ball that throws itself again and again.
class AutoThrow : public Component {
 public:
  using Clips = std::vector<const AudioClip*>;

  static inline auto& OnThrow = ProcessWide<Event<>>();

  Clips ballThrowSounds;
  Clips ballImpactFloorSounds;
  Clips ballImpactNetSounds;
  Clips ballImpactRingSounds;
  Clips ballImpactSheetSounds;
  Clips ballImpactPoleSounds;
  Clips ballImpactBirdSounds;
  Clips ballFailSounds;
  const AudioClip* ballInWindSound = nullptr;
  bool isThrown = false;

  void OnCreated() override { thisRigidbody = object().Get<RigidBody>(); }
  void OnBegin() override;
  void OnTriggerEnter(Collider& other) override;
  void OnContact(Collider& other) override;

  /// Lets go of the ball with an impulse and some backspin.
  void Launch(Vec3 impulse);
  /// Only announces the throw.
  virtual void ThrowBall();
  virtual void AutoThrowBall();
  /// Louder and lower the faster the ball goes.
  virtual void PlayRandomClip(const Clips& clips);

  static void Describe(Schema<AutoThrow>& schema);

 protected:
  void PlayImpactSound(const Object& other);

  Handle<RigidBody> thisRigidbody;

 private:
  Routine Cycle();
  void Complete();

  Vec3 startPos;
  bool isComplete = true;
};

class Ball : public AutoThrow {
 public:
  static inline auto& OnGoal = ProcessWide<Event<const Shot&>>();
  static inline auto& OnFail = ProcessWide<Event<>>();
  /// A ball that is still rising fast above this height is special.
  static inline float& highAltitudeY = ProcessWide<float>(8.0f);

  SharedMaterial standardMaterial;
  SharedMaterial fadeMaterial;
  Clips inARowSound;

  bool isFailed = false;
  bool isGoaled = false;
  bool isSpecial = false;
  bool isClear = true;
  bool isSeenByCamera = false;
  /// The height that it started at, or half the greatest since.
  float maxHeight = 0;

  void OnCreated() override;
  void OnBegin() override { ResetBall(); }
  void OnActivated() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnContact(Collider& other) override;
  void OnBecameVisible() override { isSeenByCamera = true; }
  void OnBecameInvisible() override { isSeenByCamera = false; }

  void ResetBall();
  void PlayInARowSound(int count);
  void PlayInWindSound();
  void StopInWindSound();

  static void Describe(Schema<Ball>& schema);

 private:
  bool hasEnded() const { return isFailed || isGoaled; }
  void SetFailed();
  void SetGoaled();
  void Fade();
  void ReturnToPool();

  bool isFloored = false;
  /// It entered "trigger1" from above; it entered "trigger2".
  bool passed1 = false;
  bool passed2 = false;
  float delayTimer = 0;
  Color color;
  float distance = 0;
  Handle<Object> ring;
  Handle<Renderer> thisRenderer;
};

}  // namespace game::basketball
