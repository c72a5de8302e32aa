// Bursts of particles, and the star that a player collects.
#pragma once

#include "engine/render/particle_system.h"

namespace game::effects {

/// The sorting order of the "ParticleLayer", which lies over everything else under its camera.
inline constexpr int kParticleLayer = 1000;

/// Plays its object's particle system for a while at a time. It starts stopped.
class BurstParticleScript : public Component {
 public:
  /// Seconds after the scene's load at which the particles stop; 0 for never.
  int timeToHide = 0;

  void OnBegin() override;
  void OnFrame() override;

  /// The time of an earlier call no longer counts.
  void PlayFor(float durationInSeconds);
  void Hide();
  /// Only logs.
  void EmitAt(Vec3 /*position*/) { Log("Emit at"); }

  static void Describe(Schema<BurstParticleScript>& schema);
};

/// What a pickup calls when it is collected. As it stands, it shows nothing.
class BurstingObjectScript : public Component {
 public:
  void OnBegin() override;

  void Burst(Object& /*pickup*/) {}

 private:
  Handle<BurstParticleScript> thisParticleSystem;
};

/// Sounds, sparkles and vanishes when a 2D collider tagged "Player" enters its trigger.
class StarScript : public Component {
 public:
  void OnBegin() override { hitParticleSystem = object().GetInChildren<ParticleSystem>(); }
  void OnTriggerEnter(Collider& other) override;

  void HitByPlayer();

  static void Describe(Schema<StarScript>& schema);

 private:
  Handle<ParticleSystem> hitParticleSystem;
};

}  // namespace game::effects
