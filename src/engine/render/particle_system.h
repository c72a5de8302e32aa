// ParticleSystem: a spray of small sprites, moved in game time.
#pragma once

#include "engine/render/renderer.h"

namespace game::inline engine {

class ParticleSystem : public Renderer {
 public:
  /// While false, nothing new is emitted.
  bool emitting = true;
  bool playOnActivation = false;

  /// Starts from time 0 unless it is playing. Deactivation stops and clears it.
  void Play();
  /// Ends the emission; the particles that are out live on.
  void Stop();
  void Clear();
  /// Goes back to time 0, so that its burst comes again.
  void Rewind();
  bool isPlaying() const;

  Bounds localBounds() const override;
  void Draw(Brush& brush) override;

  static void Describe(Schema<ParticleSystem>& schema);
};

}  // namespace game::inline engine
