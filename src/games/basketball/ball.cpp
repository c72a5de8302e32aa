/*
 * Throws the ball, judges how the throw ended and plays its sounds. AutoThrow runs a loop: Cycle
 * puts the ball back and throws it, and the net or the floor starts Cycle again through Complete.
 * Ball keeps Launch and the sounds but replaces OnBegin, so it waits to be launched. Its physics
 * callbacks gather flags until SetGoaled or SetFailed settles the throw; OnFrame then fades the
 * ball, and ReturnToPool resets and deactivates it. A ball must be placed before it is activated,
 * since OnActivated measures from there.
 */
#include "games/basketball/ball.h"

#include <algorithm>
#include <cmath>

#include "core/sound_fx_manager.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/visibility.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "games/basketball/dressing/figures.h"

namespace game::basketball {
namespace {

using core::SoundFxManager;

constexpr Vec3 kBackspinTorque{0, 0, -30};

// Speeds are in units a second.
constexpr float kLoudestSpeed = 15;
constexpr float kVolumePerSpeed = 0.125f;
constexpr float kSoftestPitch = 1.15f;
constexpr float kPitchPerSpeed = -1.0f / 50;

constexpr float kDemoRestSeconds = 3;
constexpr float kDemoAimSeconds = 1;
constexpr Vec3 kDemoImpulse{-3.6f, 5.5f, 0};
// One draw from this range is added to both x and y, so a higher throw has less push to the left:
// from (-4.9, 4.2) to (-1.7, 7.4).
constexpr Vec2 kDemoSpread{-1.3f, 1.9f};

constexpr float kSpecialRisingSpeed = 10;
constexpr float kSpecialSidewaysLimit = 20;
constexpr float kFarthestX = 300;
/// A ball that is this slow, this far below the ring, will not get up there again.
constexpr float kSpentSpeed = 3;
constexpr float kSpentDepthUnits = 2;

constexpr float kFadeDelaySeconds = 1;
// Taken off once a frame whatever the frame's length, so the fade lasts about a hundred frames,
// not a fixed time.
constexpr float kFadePerFrame = 0.01f;

}  // namespace

void AutoThrow::OnBegin() {
  startPos = object().position();
  StartRoutine(&AutoThrow::Cycle);
}

void AutoThrow::OnTriggerEnter(Collider& other) {
  if (other.name() != "trigger2") return;
  PlayRandomClip(ballImpactNetSounds);
  Complete();
}

void AutoThrow::OnContact(Collider& other) {
  PlayImpactSound(other.object());
  if (other.object().tag == "floor") Complete();
}

// The body is freed before the impulse, because Cycle holds it kinematic while aiming and a
// kinematic body does not respond to forces.
void AutoThrow::Launch(Vec3 impulse) {
  thisRigidbody->isKinematic = false;
  thisRigidbody->AddImpulse(impulse);
  thisRigidbody->AddTorque(kBackspinTorque);
  thisRigidbody->constraints = {};
  ThrowBall();
}

void AutoThrow::ThrowBall() {
  isThrown = true;
  core::PlaySound(Random().Pick(ballThrowSounds));
  OnThrow.Raise();
}

void AutoThrow::AutoThrowBall() {
  const float lift = Random().Float(kDemoSpread.x, kDemoSpread.y);
  Launch(kDemoImpulse + Vec3(lift, lift, 0));
}

// Volume is full from 8 units a second, while the pitch goes on falling up to 15. A speed of 5
// gives volume 0.625 and pitch 1.05; 15 gives 1 and 0.85.
void AutoThrow::PlayRandomClip(const Clips& clips) {
  SoundFxManager* sounds = SoundFxManager::GetInstance();
  if (!sounds) return;
  const float speed = std::min(glm::length(thisRigidbody->velocity), kLoudestSpeed);
  sounds->Play(Random().Pick(clips), std::min(speed * kVolumePerSpeed, 1.0f) * sounds->globalVolume,
               kSoftestPitch + speed * kPitchPerSpeed);
}

void AutoThrow::PlayImpactSound(const Object& other) {
  static constexpr std::pair<std::string_view, Clips AutoThrow::*> kSoundsByTag[] = {
      {"ring", &AutoThrow::ballImpactRingSounds},   {"floor", &AutoThrow::ballImpactFloorSounds},
      {"board", &AutoThrow::ballImpactSheetSounds}, {"pole", &AutoThrow::ballImpactPoleSounds},
      {"net", &AutoThrow::ballImpactNetSounds},     {"bird", &AutoThrow::ballImpactBirdSounds},
  };
  for (const auto& [tag, clips] : kSoundsByTag) {
    if (other.tag == tag) PlayRandomClip(this->*clips);
  }
}

Routine AutoThrow::Cycle() {
  co_await Seconds(kDemoRestSeconds);
  object().SetPosition(startPos);
  thisRigidbody->isKinematic = true;
  co_await Seconds(kDemoAimSeconds);
  AutoThrowBall();
  // Until here isComplete stays true, so touches while the ball rests or is put back start no
  // second routine.
  isComplete = false;
}

void AutoThrow::Complete() {
  if (!std::exchange(isComplete, true)) StartRoutine(&AutoThrow::Cycle);
}

void AutoThrow::Describe(Schema<AutoThrow>& schema) {
  schema.Field("ballThrowSounds", &AutoThrow::ballThrowSounds)
      .Field("ballImpactFloorSounds", &AutoThrow::ballImpactFloorSounds)
      .Field("ballImpactNetSounds", &AutoThrow::ballImpactNetSounds)
      .Field("ballImpactRingSounds", &AutoThrow::ballImpactRingSounds)
      .Field("ballImpactSheetSounds", &AutoThrow::ballImpactSheetSounds)
      .Field("ballImpactPoleSounds", &AutoThrow::ballImpactPoleSounds)
      .Field("ballImpactBirdSounds", &AutoThrow::ballImpactBirdSounds)
      .Field("ballFailSounds", &AutoThrow::ballFailSounds)
      .Field("ballInWindSound", &AutoThrow::ballInWindSound);
}

void Ball::OnCreated() {
  AutoThrow::OnCreated();
  thisRenderer = object().Get<Renderer>();
  color = thisRenderer->sharedMaterial()->color;
  ring = FindWithTag("ring");
  VisibilityWatcher::Watch(object());
}

void Ball::OnActivated() {
  distance = glm::distance(object().position(), ring->position());
  maxHeight = object().position().y;
}

void Ball::OnFrame() {
  const Vec3 position = object().position();
  const Vec3 velocity = thisRigidbody->velocity;
  if (isThrown && (thisRigidbody->isAsleep() || position.x > kFarthestX)) SetFailed();
  // The start height counts in full, later heights by half: a ball placed at 3 that climbs to 10
  // ends with 5, but keeps 3 if it climbs to 5.
  maxHeight = std::max(maxHeight, position.y / 2);
  if (position.y > highAltitudeY && velocity.y > kSpecialRisingSpeed &&
      std::abs(velocity.x) < kSpecialSidewaysLimit && !isFloored) {
    isSpecial = true;
  }
  if (hasEnded()) Fade();
}

void Ball::OnTriggerEnter(Collider& other) {
  if (other.name() == "trigger1") {
    // Passing trigger2 first bars trigger1 for the rest of the throw, so a ball from below cannot
    // score.
    if (!passed2) passed1 = true;
  } else if (other.name() == "trigger2") {
    PlayRandomClip(ballImpactNetSounds);
    passed2 = true;
    if (passed1) {
      // Brakes the ball in proportion to its speed: 6 units a second gives a drag of 3, until
      // OnTriggerExit.
      thisRigidbody->drag = glm::length(thisRigidbody->velocity) / 2;
    } else {
      SetFailed();
    }
  }
  if (other.object().tag == "deadZone") SetFailed();
}

void Ball::OnTriggerStay(Collider& other) {
  if (other.name() == "PlayZone" && isThrown && !passed2 &&
      std::abs(thisRigidbody->velocity.y) < kSpentSpeed &&
      object().position().y < ring->position().y - kSpentDepthUnits) {
    SetFailed();
  }
}

// A goal counts when the ball leaves the trigger, and needs passed1 from the way in. Leaving
// trigger2InCan then returns the ball at once, without the fade.
void Ball::OnTriggerExit(Collider& other) {
  const bool isInCan = other.name() == "trigger2InCan";
  if (!isInCan && other.name() != "trigger2") return;
  thisRigidbody->drag = 0;
  if (!passed1) return;
  SetGoaled();
  if (isInCan) ReturnToPool();
}

void Ball::OnContact(Collider& other) {
  const std::string& tag = other.object().tag;
  if (tag == "ring") isClear = false;
  if (tag == "floor") {
    if (std::exchange(isFloored, true)) SetFailed();
    isSpecial = false;
  }
  PlayImpactSound(other.object());
}

void Ball::ResetBall() {
  delayTimer = 0;
  isThrown = isGoaled = isFailed = isSpecial = isFloored = passed1 = passed2 = false;
  isClear = true;
  thisRigidbody->drag = 0;
  color.a = 1;
  thisRenderer->SetMaterial(standardMaterial);
}

void Ball::PlayInARowSound(int count) {
  if (inARowSound.empty()) return;
  // The count is the index, held within the list: with 4 clips, 7 plays the last. An empty list
  // would give an upper bound of -1.
  core::PlaySound(inARowSound[std::clamp<int>(count, 0, std::ssize(inARowSound) - 1)]);
}

void Ball::PlayInWindSound() {
  SoundFxManager* sounds = SoundFxManager::GetInstance();
  if (sounds && !sounds->IsPlaying(ballInWindSound)) sounds->Loop(ballInWindSound);
}

void Ball::StopInWindSound() {
  SoundFxManager* sounds = SoundFxManager::GetInstance();
  if (!sounds) return;
  if (auto channel = sounds->GetAudioSourcePlaying(ballInWindSound)) channel->Stop();
}

// The first outcome wins, so a goal cannot turn into a miss while the ball bounces on. The flag is
// set before anyone is told, which makes a nested call harmless.
void Ball::SetFailed() {
  if (hasEnded()) return;
  isFailed = true;
  for (Spectator* spectator : FindAll<Spectator>()) spectator->OnFail();
  core::PlaySound(Random().Pick(ballFailSounds));
  OnFail.Raise();
}

void Ball::SetGoaled() {
  if (hasEnded()) return;
  isGoaled = true;
  for (Spectator* spectator : FindAll<Spectator>()) spectator->OnGoal();
  // These go in by position and must keep the field order of Shot; swapped bools would still
  // compile.
  OnGoal.Raise({distance, maxHeight, isFloored, isClear, isSpecial});
}

void Ball::Fade() {
  delayTimer += Time::delta();
  if (delayTimer <= kFadeDelaySeconds) return;
  if (color.a == 1) thisRenderer->SetMaterial(fadeMaterial);
  color.a -= kFadePerFrame;
  thisRenderer->material().color = color;
  if (color.a <= 0) ReturnToPool();
}

// Resetting first clears the outcome, so the ball does not go on fading when activated again.
void Ball::ReturnToPool() {
  ResetBall();
  object().SetActive(false);
}

void Ball::Describe(Schema<Ball>& schema) {
  schema.Base<AutoThrow>()
      .Field("standardMaterial", &Ball::standardMaterial)
      .Field("fadeMaterial", &Ball::fadeMaterial)
      .Field("inARowSound", &Ball::inARowSound);
}

}  // namespace game::basketball
