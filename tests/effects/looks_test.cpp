/*
 * Stages small objects described in XML, lets frames or seconds pass and compares what would be
 * drawn or heard, or whether the object still exists. Stage() sets up the subject afresh, which
 * lets a loop run several cases in one test; Its<T>() then reaches a component of it. A frame
 * lasts 0.02 s here. References to a material are taken once and read again after more frames, so
 * they show its current state.
 */
#include "effects/bursts.h"
#include "effects/effects_test.h"
#include "effects/looks/blinks.h"
#include "effects/looks/fades.h"
#include "effects/looks/sprite_frames.h"
#include "engine/audio/audio_source.h"
#include "engine/render/meshes/lighting.h"

namespace game::effects {
namespace {

using LooksTest = EffectsTest;

const std::string kSprite = R"(<SpriteRenderer sprite="ui/white" size="1 1"/>)";

TEST_F(LooksTest, ASheetIsRunThroughOnce) {
  Stage(R"(<MeshRenderer mesh="quad"><material shader="Unlit"/></MeshRenderer>
           <BlinkAnimation rate="2"/>)");
  Frames(5);
  const Material& material = *Its<Renderer>().sharedMaterial();
  EXPECT_EQ(material.textureScale, Vec2(0.5f));
  Its<BlinkAnimation>().Blink();
  // A texture scale of one half cuts the sheet into four cells. The offsets visit the other three,
  // return to the first and stay there, which the second Vec2(0) checks.
  for (const Vec2& offset : {Vec2(0.5f, 0), Vec2(0, 0.5f), Vec2(0.5f), Vec2(0), Vec2(0)}) {
    Frames(3);
    EXPECT_EQ(material.textureOffset, offset);
  }
}

TEST_F(LooksTest, BlinkingEndsHidden) {
  for (const auto& [times, expected] :
       {std::pair{1, "00000"}, {3, "01000"}, {4, "01000"}, {5, "01010"}}) {
    Stage(kSprite +
          fmt::format(R"(<BlinkXTimes intervalInSeconds="1" numberOfTimesToBlink="{}"/>)", times));
    // With 5, the sprite goes off at 0.5 s, on at 1.5, off at 2.5, on at 3.5 and off at 4.5. The
    // samples at whole seconds fall midway between these switches and read 01010. An even count
    // gives no extra showing: 4 looks like 3.
    Its<BlinkXTimes>().ShowThenBlink(0.5f);
    std::string seen;
    while (seen.size() < 5) {
      Wait(1);
      seen += Its<Renderer>().enabled() ? '1' : '0';
    }
    EXPECT_EQ(seen, expected) << times;
  }
}

TEST_F(LooksTest, TintsAndFogTakeTheirColours) {
  Stage(kSprite + R"(<SpriteTinter targetColorTint="1 0 0" tweenDuration="0.5"/>
                     <SceneFog/><Fog fogColor="0 1 0"/>)");
  Wait(1);
  // Asking for kClear ends at the red of targetColorTint, not at a clear sprite.
  Its<SpriteTinter>().Retint(kClear);
  Wait(1);
  EXPECT_EQ(Its<SpriteRenderer>().color, kRed);
  EXPECT_EQ(Its<SceneFog>().color, kGreen);
}

TEST_F(LooksTest, ASecondCrossFadeGoesOnFromWhereTheFirstIs) {
  Stage(R"(<MeshRenderer mesh="quad"/><CrossFade BlendSpeed="2"/>)");
  const Texture* last = Texture::Load("backgrounds/rice_paper");
  Its<CrossFade>().CrossFadeTo(Texture::Load("backgrounds/jade_felt"), {}, Vec2(1));
  // 15 frames of 0.02 s at a BlendSpeed of 2 make 0.6.
  Frames(15);
  const Material& material = Its<Renderer>().material();
  EXPECT_NEAR(material.blend, 0.6, kTolerance);
  Its<CrossFade>().CrossFadeTo(last, {0.1f, 0.2f}, {3, 4});
  // Only the remaining 0.4 is left to fade, which takes 10 frames at 0.04 each. A fade over the
  // full range would need 25 and still be under way here.
  Frames(11);
  EXPECT_EQ(material.blend, 0);
  EXPECT_EQ(material.texture, last);
  EXPECT_EQ(material.textureOffset, Vec2(0.1f, 0.2f));
  EXPECT_EQ(material.textureScale, Vec2(3, 4));
}

TEST_F(LooksTest, SpriteFramesCompleteRestartAndClamp) {
  using enum SpriteFrameAnimationResetOption;
  // "stretch" shows birds 3, 2, 1 for 0.3 s each; "flap" loops 1, 2, 3, 2 at 0.12 s.
  Stage(kSprite + R"(<SpriteFrameAnimator _animations="effects/flap, effects/stretch"
                       _startAnimation="stretch" _playOnStart="true"/>)");
  auto& animator = Its<SpriteFrameAnimator>();
  const auto bird = [this] { return Its<SpriteRenderer>().sprite->name.back(); };
  for (const auto& [seconds, shown, complete] :
       {std::tuple{0.2, '3', false}, {0.2, '2', false}, {0.4, '1', false}, {0.2, '1', true}}) {
    // The waits add up to 0.2, 0.4, 0.8 and 1.0 s. The clip lasts 0.9 s, so at 0.8 its last bird
    // is still having its turn, and at 1.0 that bird stays up with the clip complete.
    Wait(seconds);
    EXPECT_EQ(bird(), shown);
    EXPECT_EQ(animator.isAnimationComplete(), complete);
  }
  // Without an option, playing the finished clip again leaves it finished; ResetAlways is what
  // takes it back to bird 3.
  animator.Play("stretch");
  EXPECT_TRUE(animator.isAnimationComplete());
  animator.Play("stretch", ResetAlways);
  EXPECT_EQ(bird(), '3');

  animator.Play("flap");
  // 0.9 / 0.12 is 7.5, so the eighth frame shows: the fourth of the second lap.
  Wait(0.9);
  EXPECT_EQ(bird(), '2');
  EXPECT_FALSE(animator.isAnimationComplete());
  animator.Play("stretch", DontReset);  // From the fourth frame, of three.
  EXPECT_EQ(bird(), '1');
  // A frame number below zero is taken as the first frame, and a stopped animator stays on it.
  animator.Stop(-5);
  Wait(1);
  EXPECT_EQ(bird(), '3');
}

TEST_F(LooksTest, ParticlesStopAtTheLatestTimeGiven) {
  Stage(R"(<ParticleSystem loop="true" playOnActivation="true"/>
           <BurstParticleScript timeToHide="5"/>)");
  const ParticleSystem& particles = Its<ParticleSystem>();
  Frames(1);
  EXPECT_FALSE(particles.isPlaying());
  // A play of 0 only waits. The second PlayFor(2) comes at about 1 s and moves the end from 2 s to
  // 3 s. PlayFor(9) would last past 12 s, but timeToHide ends it at 5 s.
  for (const auto& [play, seconds, playing] : {std::tuple{2, 1.0, true},
                                               {2, 1.9, true},
                                               {0, 0.2, false},
                                               {9, 1.7, true},
                                               {0, 0.3, false}}) {
    if (play) Its<BurstParticleScript>().PlayFor(play);
    Wait(seconds);
    EXPECT_EQ(particles.isPlaying(), playing) << Time::sinceSceneLoad();
  }
}

TEST_F(LooksTest, OnlyThePlayerCollectsAStar) {
  for (const std::string tag : {"Enemy", "Player"}) {
    Stage(kSprite + R"(<CircleCollider2D isTrigger="true"/><AudioSource clip="effects/pickup"/>
                       <ParticleSystem burst="5"/><StarScript/>)",
          R"(<Object name="Visitor" tag=")" + tag +
              R"("><CircleCollider2D/><RigidBody2D/></Object>)");
    Frames(3);
    const bool collected = tag == "Player";
    EXPECT_NE(Its<SpriteRenderer>().enabled(), collected);
    EXPECT_EQ(Its<AudioSource>().isPlaying(), collected);
    EXPECT_EQ(Its<ParticleSystem>().particleCount(), collected ? 5 : 0);
    // The collected star outlives its pickup by about 8 s: it is still there after 7.8 s and gone
    // 0.4 s later. The star that the enemy touched stays.
    Wait(7.8);
    EXPECT_TRUE(subject);
    Wait(0.4);
    EXPECT_EQ(!subject, collected);
  }
}

TEST_F(LooksTest, ObjectsAreRemovedOnTime) {
  // Doubles as the time limit of the loop below, so an object that is never removed ends its case
  // at 5 s and matches.
  constexpr double kNever = 5;
  const std::pair<std::string, double> cases[] = {
      {"<DestroyOnStart/>", 0},
      {R"(<Destroy time="2"/>)", 2},
      {"<RCGRemoveAfter/>", 1},
      {"<VPKRemoveAfter/>", 1},
      {kSprite + "<VPKRemoveAfter/>", kNever},
      {kSprite + R"(<VPKRemoveAfter/><MoveInsideScreen speed="0 1"/>)", 1},
      {kSprite + R"(<VPKRemoveAfter/><MoveInsideScreen speed="0 0.03"/>)", 3},
  };
  for (const auto& [content, seconds] : cases) {
    Stage(content);
    Until([this] { return !subject || Time::sinceSceneLoad() >= kNever; });
    EXPECT_NEAR(Time::sinceSceneLoad(), seconds, 0.07) << content;
  }
}

}  // namespace
}  // namespace game::effects
