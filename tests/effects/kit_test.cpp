/*
 * Runs small effect scripts on an object named Subject, which Stage() builds from an XML fragment,
 * and reads its components back through Its() after a given time. A frame lasts a fiftieth of a
 * second here, so waits and frame counts can be converted, except in the readout test, which sets
 * its own rates. The last test loads the gallery scene instead and tries its pages and props.
 */
#include "effects/effects_test.h"
#include "effects/kit/looks.h"
#include "effects/kit/sounds.h"
#include "effects/props.h"
#include "engine/render/text.h"
#include "engine/scene/scenes.h"
#include "engine/system/preferences.h"
#include "services/consent/gdpr_dialog_controller.h"

namespace game::effects {
namespace {

using KitTest = EffectsTest;

TEST_F(KitTest, ColoursLoopOrEndOnTheLast) {
  // Three steps through three colours bring a looping list back to red, while one that does not
  // loop stays on cyan. A paused list keeps the colour at its index, and an empty one leaves the
  // white as it was.
  const std::pair<std::string, Color> cases[] = {
      {R"(colorList="1 0 0, 0 1 0, 0 1 1")", kRed},
      {R"(colorList="1 0 0, 0 1 0, 0 1 1" isLooping="false")", kCyan},
      {R"(colorList="1 0 0, 0 1 0, 0 1 1" isPaused="true" colorIndex="1")", kGreen},
      {"", kWhite},
  };
  for (const auto& [fields, color] : cases) {
    Stage(R"(<SpriteRenderer/><TextMesh/><VPKAnimateColors changeSpeed="99" )" + fields + "/>");
    Wait(3.5);
    EXPECT_EQ(Its<SpriteRenderer>().color, color) << fields;
    EXPECT_EQ(Its<Text>().color, color) << fields;
  }
}

TEST_F(KitTest, OnlyTheLoadButtonEndsAPause) {
  DefineScene("Next");
  Stage(R"(<BoxCollider/><VPKButtonLoadLevel levelName="Next"/>)",
        R"(<Object name="Link" position="3 0">
             <BoxCollider/><VPKButtonOpenURL urlName="https://example.org/" delay="0.2"/>
           </Object>)");
  // The link's delay runs on game time, so while the scale is 0 it does not pass, however long the
  // wait. Pressing the load button starts time again; the link then opens within 0.4 seconds,
  // before the new scene replaces its object by 0.6.
  Time::SetScale(0);
  Press("Link");
  Wait(1);
  EXPECT_TRUE(openedLinks().empty());
  Press("Subject");
  Wait(0.4);
  EXPECT_THAT(openedLinks(), testing::ElementsAre("https://example.org/"));
  EXPECT_FALSE(Scenes::IsCurrent("Next"));
  Wait(0.2);
  EXPECT_TRUE(Scenes::IsCurrent("Next"));
}

TEST_F(KitTest, TheMenuWrapsWaitsRestoresColoursAndPresses) {
  // The second menu has no buttons and must get through the same keys unharmed.
  Stage(R"(<VPKButtonMenu isInFocus="true" menuButtons="0, 1, 2" currentButton="2"/>
           <Repeat var="n" from="0" to="2"><Object name="${n}">
             <SpriteRenderer color="0 1 0"/>
             <VPKButtonFunction functionTarget="." functionName="ShowThenBlink" functionParameter="1"/>
             <BlinkXTimes/>
           </Object></Repeat>)",
        R"(<Object name="Empty"><VPKButtonMenu isInFocus="true"/></Object>)");
  const auto looks = [this] {
    // Writes one letter per button: a dash if hidden, R if it has the red of the current button, g
    // if it has its own green back.
    std::string seen;
    for (const SpriteRenderer* button : subject->GetAllInChildren<SpriteRenderer>()) {
      seen += !button->enabled()        ? '-'
              : button->color == kRed   ? 'R'
              : button->color == kGreen ? 'g'
                                        : '?';
    }
    return seen;
  };
  // Left raises the index here, so 2 wraps to 0. With the key held, the next step to 1 comes
  // between frames 18 and 21, or 0.36 and 0.42 seconds.
  KeyDown(Key::Left);
  Frames(18);
  EXPECT_EQ(looks(), "Rgg");
  Frames(3);
  EXPECT_EQ(looks(), "gRg");
  KeyUp(Key::Left);
  PressKey(Key::Return);
  Wait(0.9);
  EXPECT_EQ(looks(), "gRg");
  Wait(1);
  EXPECT_EQ(looks(), "g-g");
}

TEST_F(KitTest, TheSoundToggleStartsFromWhatIsStored) {
  // The stored number picks the sound state, and a press moves on to the other one. Numbers
  // outside the list, here 2 and -1, count as state 0, so a press stores 1.
  for (const auto& [stored, volume, afterPress] :
       {std::tuple{1, 0.25f, 0}, {0, 0.75f, 1}, {2, 0.75f, 1}, {-1, 0.75f, 1}}) {
    Preferences::SetInt("MusicVolume", stored);
    Stage(R"(<BoxCollider/><AudioSource/><VPKToggleSound soundObject="."><soundStates>
               <SoundState soundVolume="0.75"/><SoundState soundVolume="0.25"/>
             </soundStates></VPKToggleSound>)");
    EXPECT_EQ(Its<AudioSource>().volume, volume) << stored;
    Press("Subject");
    EXPECT_EQ(Preferences::GetInt("MusicVolume"), afterPress) << stored;
  }
}

TEST_F(KitTest, AShakeDecaysEndsAtTheOriginAndCanBeRepeated) {
  Stage(R"(<VPKShakeCamera cameraOrigin="0 0 -10" strength="1 1 0" delay="0.5"/>)");
  auto& shake = Its<VPK::VPKShakeCamera>();
  const auto stray = [] { return glm::distance(Find("Main Camera")->position(), Vec3(0, 0, -10)); };
  // Still within the delay of 0.5 seconds, so the camera has not moved at all.
  Wait(0.4);
  EXPECT_EQ(stray(), 0);
  Wait(0.6);
  EXPECT_GT(stray(), 0);
  EXPECT_LT(stray(), 0.01);
  Wait(0.7);
  EXPECT_EQ(stray(), 0);
  shake.StartShake();
  Frames(2);
  // The new shake starts from the full strength of 1 without the delay and keeps 0.8 of it per
  // frame: 1, 0.8, 0.64.
  EXPECT_NEAR(shake.strength.x, 0.64, kTolerance);
}

TEST_F(KitTest, TheReadoutShowsTheRateAndSkipsPausedFrames) {
  for (const auto& [rate, text, color] :
       {std::tuple{60, "60.00 FPS", kGreen}, {20, "20.00 FPS", kYellow}, {8, "8.00 FPS", kRed}}) {
    Time::SetTargetFrameRate(rate);
    Stage("<ScreenText/><HUDFPSOLD/>");
    // A second of paused frames must leave the text empty and must not distort the rate shown
    // after it.
    Time::SetScale(0);
    Wait(1);
    EXPECT_EQ(TextOf("Subject"), "");
    Time::SetScale(1);
    Wait(0.7);
    EXPECT_EQ(TextOf("Subject"), text);
    EXPECT_EQ(Its<Text>().material().color, color);
  }
}

TEST_F(KitTest, TheGalleryRunsOnEveryPageAndItsPropsAct) {
  Load("EffectsGallery");
  // Leaves each of the first four pages after ten seconds, so the loop ends with the fifth one
  // showing.
  for (int page = 1; page < 5; ++page) {
    Wait(10);
    EXPECT_THAT(TextOf("Heading"), testing::EndsWith(fmt::format("{} of 5", page)));
    PressKey(Key::Right);
  }
  Frames(2);
  EXPECT_TRUE(Find("On/Lit") && Find("Off/Unlit"));
  EXPECT_FALSE(Find("On/Unlit") || Find("Off/Lit"));
  PressKey(Key::P);
  EXPECT_EQ(TextOf("Flag"), "Paused");
  Press("RollButton");
  Wait(2);
  EXPECT_EQ(TextOf("Flag"), "Not paused") << "the gate loads the scene again";
  // The second press must not open another dialog beside the first.
  Press("ConsentButton");
  Press("ConsentButton");
  EXPECT_EQ(FindAll<services::GDPRDialogController>().size(), 1);
}

}  // namespace
}  // namespace game::effects
