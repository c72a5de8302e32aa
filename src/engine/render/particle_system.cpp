/*
 * Emits, moves, ages and draws particles. While the system plays or particles are out, a late
 * frame in which time passes runs Advance, which moves the old particles, drops the dead ones and
 * then, if still playing, has Emit make those now due. Draw turns the list into quads that face
 * the camera, with size and opacity following age over lifetime. Stop ends only the emission, so
 * live particles finish their lives unless Clear removes them.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <limits>

#include "engine/base/process_wide.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace game::inline engine {
namespace {

constexpr int kMostParticles = 2000;

Vec2 Heading(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// The value at t in [0, 1] of the line through evenly spaced factors; 1 when there are none.
float FactorAt(const std::vector<float>& factors, float t) {
  if (factors.empty()) return 1;
  // With factors 1, 1, 0 and t = 0.75, place is 1.5, so the result lies halfway between the second
  // and third factors: 0.5. At t = 1 the next index would run past the end, hence the std::min.
  const float place = t * static_cast<float>(factors.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return std::lerp(factors[before], factors[std::min(before + 1, factors.size() - 1)],
                   place - static_cast<float>(before));
}

}  // namespace

void Codec<Range>::Read(const Source& source, Range& range) {
  const std::optional<float> only = ParseFloat(source.node.text);
  const Vec2 ends = only ? Vec2(*only) : engine::Read<Vec2>(source.node);
  range = {ends.x, ends.y};
}

// Seeds from a counter that all systems share, so that two with the same settings do not spray
// alike.
RandomSource ParticleSystem::NewRandomSource() {
  static std::uint64_t& systemsMade = ProcessWide<std::uint64_t>();
  return RandomSource(++systemsMade);
}

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  Rewind();
}

void ParticleSystem::Stop() { playing_ = false; }

// Leaves playing_ and the clock alone, so a playing system goes on emitting.
void ParticleSystem::Clear() { particles_.clear(); }

// Does not start a stopped system. The fraction in owed_ goes too, so that each run begins alike.
void ParticleSystem::Rewind() {
  time_ = 0;
  owed_ = 0;
  burstIsDue_ = true;
}

void ParticleSystem::OnActivated() {
  if (playOnActivation) Play();
}

void ParticleSystem::OnDeactivated() {
  Stop();
  Clear();
}

// Runs on after Stop until the last particle has died. While game time stands still nothing
// happens, and a due burst waits.
void ParticleSystem::OnLateFrame() {
  if ((playing_ || !particles_.empty()) && Time::delta() > 0) Advance(Time::delta());
}

void ParticleSystem::Advance(float seconds) {
  // Exponential decay makes the loss independent of the frame rate: two steps of half the length
  // multiply to the same factor as one whole step.
  const float speedKept = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * speedKept + gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Comes before Emit, to make room under kMostParticles, and leaves only ages below their
  // lifetimes, which keeps the life fraction in Draw below 1.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;

  // At a rate of 30 and 60 frames a second each frame adds 0.5, so a particle comes out every
  // second frame. Without looping, only the time left counts: at 0.95 of a duration of 1, a frame
  // of 0.1 adds just 0.05 seconds' worth.
  owed_ += rate * (loop ? seconds : std::min(seconds, duration - time_));
  const float whole = std::floor(owed_);
  owed_ -= whole;
  // While emitting is false the clock still runs, and the particles and bursts that fall due are
  // dropped, not saved up.
  if (emitting) Emit(static_cast<int>(whole) + (burstIsDue_ ? burst : 0));

  time_ += seconds;
  // Set only after this frame's Emit, so a loop's burst comes with the next Advance. The clock
  // restarts at 0 whatever the overshoot.
  burstIsDue_ = time_ >= duration;
  if (burstIsDue_) {
    time_ = 0;
    playing_ = loop;
  }
}

// What exceeds the limit is dropped: with 1990 particles out, a count of 25 makes 10.
void ParticleSystem::Emit(int count) {
  for (count = std::min(count, kMostParticles - particleCount()); count > 0; --count) {
    const Vec2 heading = Heading(Pick(direction));
    // A ring uses the heading as the spot too, which is why its particles fly outwards. Both
    // shapes give coordinates from -1 to 1, so half the area scales them: with an area of 4 by 2,
    // the spot (1, -1) lands at (2, -1).
    const Vec2 spot = shape == EmitterShape::Box ? Vec2{Pick({-1, 1}), Pick({-1, 1})} : heading;
    Particle particle{.position = Vec3(spot * area / 2.0f, 0),
                      .velocity = Vec3(heading * Pick(speed), 0),
                      .size = Pick(size),
                      .rotation = Pick(rotation),
                      .spin = Pick(spin),
                      .lifetime = Pick(lifetime),
                      .sprite = random_.Pick(sprites),
                      .color = random_.Pick(colors)};
    // Draw divides by the lifetime, so a particle without one must not enter the list.
    if (particle.lifetime > 0) particles_.push_back(particle);
  }
}

Bounds ParticleSystem::localBounds() const {
  if (particles_.empty()) return {};
  // Each particle is given its full width at its largest factor on every side, along all three
  // axes because the quad turns with the camera. A square of width 2 reaches 1.41 from its centre
  // to a corner, within the 2 allowed.
  const float growth = sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife);
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high = -low;
  for (const Particle& particle : particles_) {
    for (const float side : {-growth, growth}) {
      const Vec3 point = particle.position + particle.size * side;
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }
  return {(low + high) / 2.0f, high - low};
}

void ParticleSystem::Draw(Brush& brush) {
  if (particles_.empty()) return;
  const Quat facing = brush.camera().object().rotation();
  const float halfScale = std::abs(object().worldScale().x) / 2;
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const Sprite* sprite = particle.sprite;
    const Vec3 center = object().ToWorld(particle.position);
    // Half the quad's width as a vector, already turned by the particle's rotation.
    const Vec2 axis =
        Heading(particle.rotation) * particle.size * FactorAt(sizeOverLife, life) * halfScale;
    const float tallness = sprite ? sprite->size.y / sprite->size.x : 1;
    const Vec3 right = facing * Vec3(axis, 0);
    // The same vector turned a quarter anticlockwise, then stretched by the sprite's height over
    // its width.
    const Vec3 up = facing * Vec3(-axis.y, axis.x, 0) * tallness;

    Quad quad{{center - right - up, center + right - up, center + right + up, center - right + up}};
    if (sprite) {
      quad.texture = sprite->texture;
      quad.uv = sprite->uv;
    }
    quad.color = particle.color * material_->color;
    quad.color.a *= FactorAt(alphaOverLife, life);
    brush.Add(quad);
  }
}

// Particles move and age every frame; only an empty system looks the same from one to the next.
bool ParticleSystem::NoteLook() {
  // Note stands first so that notedEmpty_ is kept up while particles are out. The frame in which
  // the last one dies then still counts as a change, and the picture loses it.
  return Note(notedEmpty_, particles_.empty()) || !particles_.empty();
}

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
  schema.Base<Renderer>()
      .Field("emitting", &ParticleSystem::emitting)
      .Field("playOnActivation", &ParticleSystem::playOnActivation)
      .Field("rate", &ParticleSystem::rate)
      .Field("burst", &ParticleSystem::burst)
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("shape", &ParticleSystem::shape)
      .Field("area", &ParticleSystem::area)
      .Field("sprites", &ParticleSystem::sprites)
      .Field("colors", &ParticleSystem::colors)
      .Field("lifetime", &ParticleSystem::lifetime)
      .Field("direction", &ParticleSystem::direction)
      .Field("speed", &ParticleSystem::speed)
      .Field("size", &ParticleSystem::size)
      .Field("rotation", &ParticleSystem::rotation)
      .Field("spin", &ParticleSystem::spin)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("drag", &ParticleSystem::drag)
      .Field("alphaOverLife", &ParticleSystem::alphaOverLife)
      .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop);
}

}  // namespace game::inline engine
