/*
 * Carries a shot from launch to impact, and the camera with it. Launch creates the arrow, puts the
 * camera back at its home pose, sets it to follow and schedules the recall. The arrow turns its
 * shaft along its velocity until a contact freezes it. RecallCamera ends the following and glides
 * the camera home, whether the timer, the next draw or another caller asks for it.
 */
#include "games/archery/flight.h"

#include "core/sound_fx_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "games/archery/level.h"

namespace game::archery {
namespace {

constexpr float kRecallSeconds = 0.9f;

}  // namespace

void FlyingArrow::OnFrame() {
  const Vec3 velocity = object().Get<RigidBody>()->velocity;
  Object& shaft = *object().Child("Shaft");
  // A zero velocity has no direction to look in, so the shaft keeps its last one.
  if (velocity != Vec3()) shaft.LookAt(shaft.position() + velocity);
}

void FlyingArrow::OnContact(Collider& other) {
  core::PlaySound(other.object().Get<GroundHitHandler>() ? groundSound : targetSound);
  object().Get<RigidBody>()->isKinematic = true;
  object().Get<Collider>()->SetEnabled(false);
  object().SetPosition(Physics::contact().point);
  // Ends OnFrame for this arrow, so the shaft keeps the angle at which it struck.
  SetEnabled(false);
}

void FlyingArrow::Describe(Schema<FlyingArrow>& schema) {
  schema.Field("targetSound", &FlyingArrow::targetSound)
      .Field("groundSound", &FlyingArrow::groundSound);
}

void ArrowLauncher::OnCreated() {
  homePosition_ = camera->object().position();
  homeAngles_ = camera->object().eulerAngles();
}

void ArrowLauncher::Prepare() {
  core::PlaySound(drawSound);
  RecallCamera();
}

void ArrowLauncher::Launch() {
  core::PlaySound(releaseSound);
  Object& shot = Instantiate(*arrow, {.position = object().position()});
  shot.Get<RigidBody>()->velocity = velocity;

  // A camera that is still down the range would trail the arrow from the wrong side.
  Object& view = camera->object();
  // A recall may still be gliding, and would go on pulling the camera home during this shot.
  StopTweens(view);
  view.SetPosition(homePosition_);
  view.SetEulerAngles(homeAngles_);
  // Must follow the move home, because it takes the camera's present position as the launch point.
  camera->RecordStartPosition();
  camera->target = &shot;
  // Drops the last shot's recall: with 3 seconds of following and a second shot after 2, it would
  // cut the new view off after 1.
  CancelCalls();
  CallAfter(followSeconds, &ArrowLauncher::RecallCamera);
}

void ArrowLauncher::RecallCamera() {
  // Clearing the target stops the follower from working against the glide. A second recall finds
  // no target and does nothing.
  if (!std::exchange(camera->target, nullptr)) return;
  const TweenOptions glide{.time = kRecallSeconds, .ease = Ease::InOutSine};
  MoveTo(camera->object(), homePosition_, glide);
  RotateTo(camera->object(), homeAngles_, glide);
}

void ArrowLauncher::Describe(Schema<ArrowLauncher>& schema) {
  schema.Field("arrow", &ArrowLauncher::arrow)
      .Field("velocity", &ArrowLauncher::velocity)
      .Field("camera", &ArrowLauncher::camera)
      .Field("followSeconds", &ArrowLauncher::followSeconds)
      .Field("drawSound", &ArrowLauncher::drawSound)
      .Field("releaseSound", &ArrowLauncher::releaseSound)
      .Method("Prepare", &ArrowLauncher::Prepare)
      .Method("Launch", &ArrowLauncher::Launch)
      .Method("RecallCamera", &ArrowLauncher::RecallCamera);
}

}  // namespace game::archery
