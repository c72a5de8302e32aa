/*
 * Brings the figures and props around the court to life. Spectators run on a timer that renews
 * itself with random idle states, and goals and misses cut in with a jump or a groan. The jumper
 * is driven by contacts, each of which either starts a jump or pushes a ball. The two helpers work
 * out a fresh pose per frame from another object's position.
 */
#include "games/basketball/dressing/figures.h"

#include <array>

#include "core/sound_fx_manager.h"
#include "core/util.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace game::basketball {
namespace {

// Repeated entries weight the pick: Idle holds four of the seven places, so an even pick shows it
// more often than the three gestures together.
constexpr auto kIdleStates = std::to_array<std::string_view>(
    {"Idle_WipeMouth", "Idle_CheckTime", "Idle_Wave", "Idle", "Idle", "Idle", "Idle"});
constexpr int kShortestIdleSeconds = 3;
constexpr int kLongestIdleSeconds = 7;
constexpr float kIdleFadeLengths = 2;
constexpr float kCheerSeconds = 0.5f;
constexpr int kGroanPercent = 49;

constexpr float kTakeOffSeconds = 0.25f;
constexpr int kReturnDelayFrames = 3;

/// At this height a shadow is half as dark.
constexpr float kShadowHalfHeightUnits = 8;

}  // namespace

void Spectator::OnGoal() {
  core::PlaySound(clapSound);
  animator->CrossFade("Idle");
  animator->SetBool("Jump_b", true);
  CallAfter(kCheerSeconds, &Spectator::StopJump);
}

void Spectator::OnFail() {
  // Each spectator rolls for itself, so about half of a crowd groans.
  if (Random().Int(0, 100) < kGroanPercent) core::PlaySound(failSound);
}

void Spectator::RandomAction() {
  animator->CrossFade(Random().Pick(kIdleStates));
  // The upper bound is exclusive, hence the + 1: waits are whole seconds from 3 to 7. Scheduling
  // itself again keeps the idling going after the one call from OnBegin.
  CallAfter(Random().Int(kShortestIdleSeconds, kLongestIdleSeconds + 1), &Spectator::RandomAction);
}

void Spectator::GotoIdle() { animator->CrossFade("Idle", kIdleFadeLengths); }

void Spectator::Describe(Schema<Spectator>& schema) {
  schema.Field("clapSound", &Spectator::clapSound).Field("failSound", &Spectator::failSound);
}

void Jumper::OnContact(Collider& other) {
  const Handle<RigidBody> ball = other.object().Get<RigidBody>();
  // Whatever has no rigid body counts as ground, so touching it starts the next jump.
  if (!ball) return Jump();
  animator->SetBool("Jump_b", true);
  StartRoutine(&Jumper::OnMyImpulse, ball);
  core::PlaySound(hitSound);
}

void Jumper::Jump() {
  animator->SetBool("Jump_b", true);
  animator->SetBool("Grounded_b", false);
  core::Util::ResetPhysic(object());
  object().Get<RigidBody>()->AddImpulse(force);
  CallAfter(kTakeOffSeconds, &Jumper::StopJump);
}

void Jumper::StopJump() {
  animator->SetBool("Jump_b", false);
  animator->SetBool("Grounded_b", true);
}

// Gives the ball back the velocity it had when the routine began. With 4 along an axis then and -2
// three frames later, the impulse is 6, which restores 4 for a mass of 1. The handle is tested
// again after the wait because the ball may be gone or inactive by then.
Routine Jumper::OnMyImpulse(Handle<RigidBody> ball) {
  const Vec3 velocity = ball->velocity;
  for (int frame = 0; frame < kReturnDelayFrames; ++frame) co_await NextFrame();
  if (ball && ball->isActive()) ball->AddImpulse(velocity - ball->velocity);
}

void Jumper::Describe(Schema<Jumper>& schema) {
  schema.Field("force", &Jumper::force).Field("hitSound", &Jumper::hitSound);
}

void RotateAndLook::OnFrame() {
  const Vec3 center = target->position();
  const Quat turn = FromEuler(kUp * speed * Time::delta());
  // Turning the offset instead of the position keeps the distance to the target. At 10 degrees a
  // second a full circle takes 36 seconds.
  object().SetPosition(center + turn * (object().position() - center));
  object().LookAt(center);
}

void RotateAndLook::Describe(Schema<RotateAndLook>& schema) {
  schema.Field("target", &RotateAndLook::target).Field("speed", &RotateAndLook::speed);
}

void FloorShadow::OnLateFrame() {
  const Object& caster = *object().parent();
  object().SetPosition(WithY(caster.position(), 0));
  object().SetRotation({});
  const Renderer* look = caster.Get<Renderer>();
  const float solidity = look ? look->sharedMaterial()->color.a : 1;
  // A caster below the floor counts as on it, which keeps the divisor below at 1 or more. An
  // opaque one gives an alpha of 1 on the floor, 0.5 at 8 units and 0.25 at 24.
  const float height = std::max(caster.position().y, 0.0f);
  object().GetInChildren<SpriteRenderer>()->color.a =
      solidity / (1 + height / kShadowHalfHeightUnits);
}

}  // namespace game::basketball
