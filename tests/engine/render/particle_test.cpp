/*
 * Runs a particle system for a set number of frames and checks how many particles live, where they
 * are and what they draw. `Make` opens a scene with one effect on an object of scale 2, and
 * `RecordingBrush` collects the quads that would be drawn.
 */
#include "engine/render/particle_system.h"
#include "engine/support/bare_engine_test.h"
#include "engine/support/recording_brush.h"

namespace game::test {
namespace {

class ParticleTest : public BareEngineTest {
 protected:
  ParticleSystem& Make(const std::string& fields) {
    Open(kCamera + "<Object name='Effect' scale='2'><ParticleSystem " + fields + "/></Object>");
    return *Find<ParticleSystem>();
  }
};

TEST_F(ParticleTest, EmitsItsBurstAndRateThenDiesAway) {
  ParticleSystem& effect = Make("burst='5' rate='40' duration='0.51' lifetime='1'");
  // A copy of the shared random source. If it still gives the same next number at the end, the
  // effect has drawn none from the shared one.
  RandomSource untouched = Random();
  Frames(2);
  EXPECT_EQ(effect.particleCount(), 0);

  effect.Play();
  Frames(12);
  // The burst of 5 and 40 x 0.51 = 20.4, of which 20 are whole. The effect has stopped playing by
  // now, but its particles live on until their second is up.
  EXPECT_EQ(effect.particleCount(), 25);
  EXPECT_FALSE(effect.isPlaying());
  Frames(21);
  EXPECT_TRUE(RecordingBrush::QuadsOf(effect).empty());
  EXPECT_EQ(Random().Int(0, 1'000'000), untouched.Int(0, 1'000'000));
}

TEST_F(ParticleTest, RewindStopEmissionAndDeactivation) {
  // The steps share one effect, and a lifetime of 9 keeps particles from dying in between. Playing
  // again while it plays adds nothing, rewinding fires a second burst beside the first, and
  // deactivation clears them.
  ParticleSystem& effect = Make("burst='3' duration='9' lifetime='9' playOnActivation='true'");
  const auto countAfter = [&](auto change) {
    change();
    Frames(1);
    return effect.particleCount();
  };
  EXPECT_EQ(countAfter([] {}), 3);
  EXPECT_EQ(countAfter([&] { effect.Play(); }), 3);
  EXPECT_EQ(countAfter([&] { effect.Rewind(); }), 6);
  EXPECT_EQ(countAfter([&] { effect.Stop(); }), 6);
  effect.emitting = false;
  EXPECT_EQ(countAfter([&] { effect.Play(); }), 6);
  EXPECT_EQ(countAfter([&] { effect.object().SetActive(false); }), 0);
}

TEST_F(ParticleTest, ScalesWithItsObjectAndFollowsIt) {
  ParticleSystem& effect = Make("burst='1' lifetime='9' speed='3' direction='90' rotation='0'");
  effect.Play();
  Frames(21);
  effect.object().SetPosition({10, 0, 0});
  const Quad quad = RecordingBrush::QuadsOf(effect).at(0);
  // The object's move to x = 10 carries the particle along. Its height is speed 3 by scale 2 over
  // one second, and the scale also makes the quad 2 units across, hence the corner at 1, 1 from
  // the center.
  const Vec3 center(10, 6, 0);
  EXPECT_LT(glm::distance(quad.corners[2], center + Vec3(1, 1, 0)), 0.001f);
  EXPECT_LT(glm::distance(effect.bounds().center, center), 0.001f);
}

}  // namespace
}  // namespace game::test
