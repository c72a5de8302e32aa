/*
 * Poses a body with one arm through clips and state machines written as XML, and checks the pose,
 * the events, the current state and the reported mistakes. The fixture builds the two objects,
 * then a helper parses the data, adds the component that plays it and points that component at it.
 * A frame lasts 0.05 s, from which the expected times and counts follow. Events are counted by a
 * small component on the body.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/render/tint.h"
#include "engine/scene/time.h"
#include "engine/support/bare_engine_test.h"

namespace game::test {
namespace {

class CueCounter : public Component {
 public:
  int count = 0;
  void Count() { ++count; }
  // Clip events name their method as text, so Count has to be registered under that name to be
  // found.
  static void Describe(Schema<CueCounter>& schema) { schema.Method("Count", &CueCounter::Count); }
};

DataNode Xml(const std::string& text) { return DataNode::Parse(text, "clip.xml"); }

class AnimationTest : public BareEngineTest {
 protected:
  AnimationTest() {
    Open(
        "<Object name='Body'><Object name='Arm' position='1 "
        "0'><SpriteRenderer/></Object></Object>");
    body = Find("Body");
    arm = Find("Arm");
    cues = &body->Add<CueCounter>();
  }

  // The component keeps a pointer to clip_, so the clip must live in the fixture. Calling this
  // again overwrites the same clip, which changes it for a player added earlier as well.
  Animation& Player(const std::string& xml) {
    clip_ = Clip::From(Xml(xml));
    auto& player = body->Add<Animation>();
    player.clips = {&clip_};
    return player;
  }
  // Runs one frame after adding the animator, so a test starts with the first state entered and
  // 0.05 s on its clock.
  Animator& Controlled(const std::string& content) {
    controller_ = AnimatorController::From(Xml("<Animator>" + content + "</Animator>"));
    auto& animator = body->Add<Animator>();
    animator.controller = &controller_;
    Frames(1);
    return animator;
  }

  Handle<Object> body;
  Handle<Object> arm;
  Handle<CueCounter> cues;

 private:
  Clip clip_;
  AnimatorController controller_;
};

TEST_F(AnimationTest, SamplingPosesAtOnceWithoutEvents) {
  Animation& player = Player(R"(<Clip name="Pull">
      <Position path="Arm">
        <Key time="0" value="1 0"/><Key time="2" value="9 0" ease="OutQuad"/>
      </Position>
      <Active path="Arm"><Key time="0" value="true"/><Key time="1.5" value="false"/></Active>
      <Alpha><Key time="0" value="1"/><Key time="2" value="0"/></Alpha>
      <Event time="0" method="Count"/></Clip>)");
  Tint::Of(*arm).SetColor(kWhite.WithAlpha(0.5f));

  // 5 s is past the end, so the last keys at 2 s apply.
  player.Sample("Pull", 5);
  EXPECT_FLOAT_EQ(arm->localPosition().x, 9);
  EXPECT_FALSE(arm->isActive());
  // At 1 s, half way, OutQuad gives 1 - 0.5 * 0.5 = 0.75, so x is 1 + 8 * 0.75 = 7. The arm is
  // inactive from the sample before and has to be switched on again, as the key at 1.5 s is not
  // reached.
  player.Sample("Pull", player.LengthOf("Pull") / 2);
  Frames(3);
  EXPECT_FLOAT_EQ(arm->localPosition().x, 7);
  EXPECT_TRUE(arm->isActive());
  // The alpha track sits on the body and still reaches the arm: its 0.5 times the arm's own 0.5.
  EXPECT_FLOAT_EQ(arm->Get<Renderer>()->material().color.a, 0.25f) << "tints multiply";
  EXPECT_EQ(cues->count, 0);
}

TEST_F(AnimationTest, EachEventComesOnceALapEvenAtTheEnds) {
  // Six frames cover 0.3 s, which is 7.5 laps of 0.04 s. The event at 0 comes at the start of 8
  // laps and the one at 0.04 at the end of 7, 15 together. A single run gives each once. One frame
  // is longer than a lap, so some frames must deliver events of two laps.
  for (const auto& [loop, expected] : {std::pair("false", 2), std::pair("true", 15)}) {
    cues->count = 0;
    Animation& player =
        Player(fmt::format("<Clip loop='{}'><Event time='0' method='Count'/><Event time='0.04' "
                           "method='Count'/></Clip>",
                           loop));
    player.Play();
    Frames(6);
    EXPECT_EQ(cues->count, expected);
    EXPECT_EQ(player.isPlaying(), expected > 2);
  }
}

TEST_F(AnimationTest, OneParameterServesAsTriggerAndAsBool) {
  Animator& animator = Controlled(R"(
      <State name="Idle"/><State name="Shown"/><State name="Pulse" length="0.22"/>
      <Transition from="Idle" to="Shown" if="Running"/>
      <Transition from="Shown" to="Idle" unless="Running"/>
      <Transition to="Pulse" on="Scale"/>
      <Transition from="Pulse" to="Idle" after="1"/>)");
  const auto stateAfter = [&](int frames) {
    Frames(frames);
    return animator.state();
  };
  // Read by "if" and "unless", a trigger acts as a bool that is on: it is not used up, and Shown
  // lasts until SetBool clears it.
  animator.SetTrigger("Running");
  EXPECT_EQ(stateAfter(6), "Shown");
  animator.SetBool("Running", false);
  EXPECT_EQ(stateAfter(1), "Idle");

  // Pulse can be entered from any state. Its 0.22 s lie between four and five frames, so it still
  // holds after five and has given way after six.
  animator.SetTrigger("Scale");
  EXPECT_EQ(stateAfter(5), "Pulse");
  EXPECT_EQ(stateAfter(1), "Idle");
  EXPECT_EQ(stateAfter(2), "Idle") << "the trigger is used up";
}

TEST_F(AnimationTest, CrossFadeBlendsAndGivesBackWhatTheNextStateLeavesAlone) {
  Animator& animator = Controlled(R"(
      <State name="Wave" length="0.5" loop="true"><Position path="Arm" value="9 0"/></State>
      <State name="Idle"><Rotation value="0 0 340"/></State>)");
  // The 2 counts lengths of the state being left: 2 * 0.5 s is 1 s, or 20 frames.
  animator.CrossFade("Idle", 2);
  Frames(10);
  // Half way, the arm is between 9 and its own 1, since Idle says nothing about it. The body turns
  // the short way, from 360 down to 340.
  EXPECT_NEAR(arm->localPosition().x, 5, 0.001f);
  EXPECT_NEAR(body->localEulerAngles().z, 350, 0.01f);
  Frames(11);
  EXPECT_FLOAT_EQ(arm->localPosition().x, 1);
}

TEST_F(AnimationTest, DisablingHoldsTheTimeAndReactivatingStartsOver) {
  Animator& animator = Controlled("<State name='Run' length='1' loop='true'/>");
  animator.SetEnabled(false);
  Frames(5);
  animator.SetEnabled(true);
  Frames(1);
  // One frame from the setup and one since enabling make 0.1; the five in between do not count.
  EXPECT_NEAR(animator.normalizedTime(), 0.1f, 0.001f);

  body->SetActive(false);
  body->SetActive(true);
  // With time standing still, the 0 below can only come from starting over.
  Time::SetScale(0);
  Frames(2);
  EXPECT_EQ(animator.normalizedTime(), 0);
  animator.ignoreTimeScale = true;
  Frames(30);
  // 30 frames are 1.5 s at a length of 1: the value counts laps and does not wrap at 1.
  EXPECT_NEAR(animator.normalizedTime(), 1.5f, 0.001f);
}

TEST_F(AnimationTest, MistakesAreReported) {
  // In order: no state, a target that does not exist, a misspelt attribute, a loop without a
  // length, an unknown track, a track without a value, and two keys at the same time.
  for (const char* content :
       {"", "<State name='A'/><Transition to='B'/>", "<State name='A' lop='true'/>",
        "<State name='A' loop='true'/>", "<State name='A'><Size value='1'/></State>",
        "<State name='A'><Scale/></State>",
        "<State name='A'><Alpha><Key time='1' value='0'/><Key time='1' "
        "value='1'/></Alpha></State>"}) {
    EXPECT_THROW(Controlled(content), DataError) << content;
  }
  // A path or method that the object lacks is reported as an error instead of thrown, and the rest
  // still loads.
  Controlled("<State name='A'><Scale path='Leg' value='2'/><Event method='Typo'/></State>");
  using testing::HasSubstr;
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Leg"), HasSubstr("Typo")));
}

}  // namespace
}  // namespace game::test
