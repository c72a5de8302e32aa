/*
 * Poses the archer and the bow with an arrow that is only for show. OnCreated finds the child
 * objects, which OnBegin needs when it strips the arrow of its physics and calls the derived
 * ResetAnimation. That rests the figure on the first frame of its pull clip and, the first time,
 * records the arrow's pose.
 */
#include "games/archery/archer.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace game::archery {

void ArrowHolder::OnBegin() {
  if (auto collider = arrowPrefab->Get<Collider>()) collider->SetEnabled(false);
  if (auto body = arrowPrefab->Get<RigidBody>()) {
    body->isKinematic = true;  // It is there until the end of the frame.
    body->Remove();
  }
  ResetAnimation();
}

void ArrowHolder::RestAtStartOf(Animation& player, std::string_view clip) {
  // Sampled before the recording below, because the clip may move the arrow; later rests leave the
  // recorded pose as it is.
  player.Sample(clip, 0);
  if (std::exchange(hasRecordedInitialArrowPrefabTransform, true)) return;
  arrowPrefabInitialPosition = arrowPrefab->localPosition();
  arrowPrefabInitialRotation = arrowPrefab->localEulerAngles();
}

void ArrowHolder::Describe(Schema<ArrowHolder>& schema) {
  schema.Method("ResetAnimation", &ArrowHolder::ResetAnimation);
}

void Archer::OnCreated() {
  originalParentContainer = object().parent();
  originalLocalPosition = object().localPosition();
  originalLocalEulerAngles = object().localEulerAngles();
  archerObject = object().Child("Archer");
  arrowPrefab = object().Child("Archer/ArrowPrefab");
}

void Archer::ResetAnimation() {
  RestAtStartOf(player(), "PullBow");
  // With the player off, the sampled pose stays until Play switches it on again.
  player().SetEnabled(false);
  player().Play("Idle");
}

void Archer::Play(std::string_view clip) {
  player().SetEnabled(true);
  player().Play(clip);
}

void Archer::DetachFromParent() {
  // Does nothing for an archer that was created without a parent.
  if (originalParentContainer) object().SetParent(originalParentContainer->parent());
}

void Archer::ReattachToParent() {
  object().SetLocalEulerAngles(originalLocalEulerAngles);
  object().SetParent(originalParentContainer);
  // Set after the parent, since the stored position is relative to the original one.
  object().SetLocalPosition(originalLocalPosition);
}

void Archer::Describe(Schema<Archer>& schema) {
  schema.Base<ArrowHolder>()
      .Method("PlayIdleAnimation", &Archer::PlayIdleAnimation)
      .Method("PlayPullAnimation", &Archer::PlayPullAnimation)
      .Method("PlayReleaseAnimation", &Archer::PlayReleaseAnimation)
      .Method("DetachFromParent", &Archer::DetachFromParent)
      .Method("ReattachToParent", &Archer::ReattachToParent);
}

void Bow::Describe(Schema<Bow>& schema) {
  schema.Base<ArrowHolder>().Method("PlayPullAnimation", &Bow::PlayPullAnimation);
}

}  // namespace game::archery
