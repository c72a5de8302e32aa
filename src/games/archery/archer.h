// The archer and the bow: each holds an arrow for show and plays the animations of a shot.
#pragma once

#include <string_view>

#include "engine/animation/animation.h"

namespace game::archery {

/// What the two share. It begins by taking the held arrow out of the simulation and resting.
class ArrowHolder : public Component {
 public:
  Handle<Object> arrowPrefab;
  /// The arrow's local pose at the first rest.
  Vec3 arrowPrefabInitialPosition;
  Vec3 arrowPrefabInitialRotation;
  bool hasRecordedInitialArrowPrefabTransform = false;

  void OnBegin() override;

  /// Takes the first pose of the pull, and keeps it.
  virtual void ResetAnimation() = 0;

  static void Describe(Schema<ArrowHolder>& schema);

 protected:
  void RestAtStartOf(Animation& player, std::string_view clip);
};

/// Its child "Archer" has the clips "Idle", "PullBow" and "ReleaseBow", and an "ArrowPrefab".
class Archer : public ArrowHolder {
 public:
  void OnCreated() override;

  void ResetAnimation() override;
  void PlayIdleAnimation() { Play("Idle"); }
  void PlayPullAnimation() { Play("PullBow"); }
  void PlayReleaseAnimation() { Play("ReleaseBow"); }

  /// Goes one level up from the parent that it was created under, and so no longer moves with it.
  void DetachFromParent();
  /// Goes back to its first place under that parent.
  void ReattachToParent();

  static void Describe(Schema<Archer>& schema);

 private:
  Animation& player() const { return *archerObject->Get<Animation>(); }
  void Play(std::string_view clip);

  Handle<Object> archerObject;
  Handle<Object> originalParentContainer;
  Vec3 originalLocalPosition;
  Vec3 originalLocalEulerAngles;
};

/// Its own object has the clip "BowPullIndie", and a child "ArrowPrefab".
class Bow : public ArrowHolder {
 public:
  void OnCreated() override { arrowPrefab = object().Child("ArrowPrefab"); }

  void ResetAnimation() override { RestAtStartOf(player(), kPullClip); }
  void PlayPullAnimation() { player().Play(kPullClip); }

  static void Describe(Schema<Bow>& schema);

 private:
  static constexpr std::string_view kPullClip = "BowPullIndie";

  Animation& player() const { return *object().Get<Animation>(); }
};

}  // namespace game::archery
