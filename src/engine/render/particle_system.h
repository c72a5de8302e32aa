// ParticleSystem: a spray of small sprites, moved in game time.
//
// Particles start in the object's xy plane and face the camera. They live in the object's own
// space, so an effect moves and scales with it.
#pragma once

#include <array>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/renderer.h"

namespace game::inline engine {

/// What a value is picked from: "2 5" in data, or "3" for always that.
struct Range {
  float low = 0;
  float high = 0;
};

template <>
struct Codec<Range> : PlainCodec<Range> {
  static void Read(const Source& source, Range& range);
};

enum class EmitterShape {
  Box,
  Ring,  ///< An ellipse's edge, from which each particle flies outwards.
};

constexpr auto EnumNames(EmitterShape) { return std::to_array<std::string_view>({"Box", "Ring"}); }

class ParticleSystem : public Renderer {
 public:
  /// While false, nothing new is emitted.
  bool emitting = true;
  bool playOnActivation = false;

  float rate = 0;      ///< Particles a second.
  int burst = 0;       ///< Particles at time 0, and at the start of each loop.
  float duration = 1;  ///< Seconds.
  bool loop = false;

  EmitterShape shape = EmitterShape::Box;
  Vec2 area;  ///< The shape's width and height; zero for a point.

  /// Each particle takes one of each list. Without sprites it is a square.
  std::vector<const Sprite*> sprites;
  std::vector<Color> colors;
  Range lifetime{1, 1};     ///< Seconds.
  Range direction{0, 360};  ///< Degrees, anticlockwise from the x axis.
  Range speed;              ///< Units a second.
  Range size{1, 1};         ///< Its width.
  Range rotation{0, 360};   ///< Degrees.
  Range spin;               ///< Degrees a second.

  Vec3 gravity;    ///< Units a second squared.
  float drag = 0;  ///< Speed falls to 1/e in 1/drag seconds.
  /// Factors at even steps from a particle's birth to its death, such as "0, 1, 1, 0".
  std::vector<float> alphaOverLife{1, 1, 0};
  std::vector<float> sizeOverLife;

  /// Starts from time 0 unless it is playing. Deactivation stops and clears it.
  void Play();
  /// Ends the emission; the particles that are out live on.
  void Stop();
  void Clear();
  /// Goes back to time 0, so that its burst comes again.
  void Rewind();
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void OnActivated() override;
  void OnDeactivated() override;
  void OnLateFrame() override;

  Bounds localBounds() const override;
  void Draw(Brush& brush) override;

  static void Describe(Schema<ParticleSystem>& schema);

 protected:
  bool NoteLook() override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float size, rotation, spin, lifetime;
    const Sprite* sprite;
    Color color;
    float age = 0;
  };

  static RandomSource NewRandomSource();

  void Advance(float seconds);
  void Emit(int count);
  float Pick(Range range) { return random_.Float(range.low, range.high); }

  std::vector<Particle> particles_;
  RandomSource random_ = NewRandomSource();
  bool playing_ = false;
  bool notedEmpty_ = false;
  bool burstIsDue_ = false;
  float time_ = 0;
  float owed_ = 0;  ///< The fraction of a particle that `rate` has not yet brought out.
};

}  // namespace game::inline engine
