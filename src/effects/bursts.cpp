/*
 * Starts and stops particle effects, and handles the collecting of a star. A burst can end by a
 * time counted from the scene's load or by the delayed call that PlayFor makes; both arrive at
 * Hide. A star that is hit starts its effects first, then switches off its visible and collidable
 * parts, and is destroyed later.
 */
#include "effects/bursts.h"

#include "core/sound_fx_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace game::effects {
namespace {

/// Long enough for the sound and the sparkles to end.
constexpr float kStarLingerSeconds = 8;

}  // namespace

void BurstParticleScript::OnBegin() {
  if (auto particles = object().Get<ParticleSystem>()) particles->sortingOrder = kParticleLayer;
  Hide();
}

void BurstParticleScript::OnFrame() {
  if (timeToHide == 0 || Time::sinceSceneLoad() < timeToHide) return;
  // Zero marks the time as used up; otherwise each later frame would stop the particles again,
  // including those of a new PlayFor.
  timeToHide = 0;
  Hide();
}

void BurstParticleScript::PlayFor(float durationInSeconds) {
  if (auto particles = object().Get<ParticleSystem>()) particles->Play();
  // Without this, an earlier call would cut the new one short: with PlayFor(5) at 0 and again at 3
  // seconds, the particles would stop at 5 instead of 8.
  CancelCalls(&BurstParticleScript::Hide);
  CallAfter(durationInSeconds, &BurstParticleScript::Hide);
}

void BurstParticleScript::Hide() {
  if (auto particles = object().Get<ParticleSystem>()) particles->Stop();
}

void BurstParticleScript::Describe(Schema<BurstParticleScript>& schema) {
  schema.Field("timeToHide", &BurstParticleScript::timeToHide)
      .Method("PlayFor", &BurstParticleScript::PlayFor)
      .Method("Hide", &BurstParticleScript::Hide);
}

void BurstingObjectScript::OnBegin() {
  if (const Object* burst = FindWithTag("BurstParticle")) {
    thisParticleSystem = burst->Get<BurstParticleScript>();
  }
}

void StarScript::OnTriggerEnter(Collider& other) {
  if (dynamic_cast<Collider2D*>(&other) && other.object().tag == "Player") HitByPlayer();
}

void StarScript::HitByPlayer() {
  AudioSource* source = object().Get<AudioSource>();
  Log("audioSource={}", source ? source->name() : "");
  if (auto sounds = core::SoundFxManager::GetInstance()) sounds->Play(source);
  if (hitParticleSystem) hitParticleSystem->Play();
  if (auto bursting = object().Get<BurstingObjectScript>()) bursting->Burst(object());

  for (Component* part : object().components()) {
    // The hit particles are exempt, as disabling them would end the sparkle just started. Losing
    // its 2D colliders keeps the star from being collected again while it lingers.
    const bool isPicture = dynamic_cast<Renderer*>(part) && part != hitParticleSystem.get();
    if (isPicture || dynamic_cast<Collider2D*>(part)) part->SetEnabled(false);
  }
  object().Destroy(kStarLingerSeconds);
}

void StarScript::Describe(Schema<StarScript>& schema) {
  schema.Method("HitByPlayer", &StarScript::HitByPlayer);
}

}  // namespace game::effects
