/*
 * Checks the parts that show values and move by themselves: bars, counters, the top bar, stars,
 * score popups and the fader. Each test loads a small scene, starts one effect and samples it at
 * chosen times. The expected positions follow from a view 128 units wide and 80 high, at 10 pixels
 * a unit.
 */
#include "engine/system/settings.h"
#include "ui/bars/counting_text.h"
#include "ui/bars/game_ui.h"
#include "ui/bars/value_bar.h"
#include "ui/motion/rewards.h"
#include "ui/motion/tween_effects.h"
#include "ui/ui_test.h"

namespace game::ui {
namespace {

using DisplayTest = UiTest;

// The bar is 4 wide at 100, so its scale is value / 25. The values end on 50, which leaves a scale
// of 2. With a full value of 0 there is no share to work out: the text reads 0% and the bar keeps
// that 2.
TEST_F(DisplayTest, AHealthBarShrinksAndChangesColourAndSurvivesAFullValueOfZero) {
  LoadUi(R"(<Object name="Health"><HealthBar/>
      <Object name="Bar" scale="4"><SpriteRenderer/></Object>
      <Object name="Text"><BitmapText/></Object></Object>)");
  HealthBar& health = *Find<HealthBar>();
  for (const auto& [value, color] : {std::pair(100, kGreen), {0, kRed}, {50, kYellow}}) {
    health.SetValue(value);
    EXPECT_EQ(Find<Renderer>("Bar")->material().color, color);
    EXPECT_FLOAT_EQ(Find("Bar")->localScale().x, value / 25.0f);
    EXPECT_EQ(TextOf("Text"), fmt::format("{}%", value));
  }
  health.SetDefaultValue(0);
  health.SetValue(5);
  EXPECT_EQ(TextOf("Text"), "0%");
  EXPECT_EQ(Find("Bar")->localScale().x, 2);
}

// The scene holds only a TimeCountingText, which is also found as a CountingText, so both ways of
// counting write to the same text. Going from 59 to 61 crosses the minute and ends on 01:01.
TEST_F(DisplayTest, CountersEndOnTheirTargets) {
  LoadUi(R"(<Object name="Count"><TextMesh/><TimeCountingText/></Object>)");
  Find<CountingText>()->StartCounting(0, 50, 1, "%");
  Wait(1.1);
  EXPECT_EQ(TextOf("Count"), "50%");
  Find<TimeCountingText>()->StartCountingTime(59, 61, 1, "!", "T ");
  Wait(1.1);
  EXPECT_EQ(TextOf("Count"), "T 01:01!");
}

const std::string kTopBar = R"(
    <Object name="GUICamera" position="0 0 -100"><Camera orthographicSize="40"/><GameUI/></Object>
    <Object name="Bar"><BoxCollider/></Object>
    <Object name="OptionsButton" position="0 35"><BoxCollider size="6 8 1"/></Object>
    <Object name="Timer"><BoxCollider size="20 4 1"/></Object>
    <Object name="BallStat"><BoxCollider/></Object>
    <Object name="LevelText"><BoxCollider size="10 4 1"/></Object>)";

// The right edge is at 64, and the button's centre lies 6 inside it: half its width and a margin
// of 3. LevelText ends where the button begins, at 55, so its centre is at 50. At 1600 pixels the
// edge moves to 80 and the button to 74.
TEST_F(DisplayTest, TheTopBarFollowsAResizeAlsoAfterTheWin) {
  LoadUi(kTopBar);
  GameUI& bar = *Find<GameUI>();
  EXPECT_NEAR(Find("OptionsButton")->position().x, 58, 0.01);
  EXPECT_NEAR(Find("LevelText")->position().x, 50, 0.01);
  EXPECT_NEAR(distance(Find("Timer")->position(), Vec3(-51, -1005.1f, 0)), 0, 0.01);
  // In pixels from the bottom, 710 is 31 units above the middle, which matches the lower edge of a
  // button 8 high at y 35.
  EXPECT_NEAR(bar.GetTopPos(), 710, 0.1);
  bar.ShowBar();
  Wait(1.1);
  EXPECT_NEAR(Find("Bar")->position().y, 39.2, 0.01);

  bar.HideAfterWin();
  Resize(1600, 800);
  Wait(1.1);
  EXPECT_FALSE(Find("Timer"));
  EXPECT_NEAR(Find("OptionsButton")->position().x, 74, 0.01);
  EXPECT_NEAR(Find("Bar")->position().y, 95.2, 0.01);
}

// The side margin is 1.5 here and not 3: 64 - 3 - 1.5 = 59.5 for the button, and -64 + 10 + 1.5 =
// -52.5 for the timer. The model is set before the load, so it is known when the bar lays itself
// out.
TEST_F(DisplayTest, OnATvTheTopBarHasItsOwnMargins) {
  Settings::Set("deviceModel", "AFTB");
  LoadUi(kTopBar);
  EXPECT_NEAR(Find("OptionsButton")->position().x, 59.5, 0.01);
  EXPECT_NEAR(distance(Find("Timer")->position(), Vec3(-52.5f, -998.0875f, 0)), 0, 0.01);
}

// The punch starts from 0, swells to 2.5, a quarter past the object's own scale of 2, and settles
// on exactly 2.
TEST_F(DisplayTest, APunchSwellsPastItsOwnScaleWhereverItStarts) {
  LoadUi(R"(<Object name="P" scale="2"><PunchToScale/></Object>)");
  Find<PunchToScale>()->StartPunching({});
  EXPECT_EQ(Find("P")->localScale().x, 0);
  Wait(0.22);
  EXPECT_NEAR(Find("P")->localScale().x, 2.5, 0.02);
  Wait(0.4);
  EXPECT_EQ(Find("P")->localScale(), Vec3(2));
}

// Five stars are asked for with two objects and one message. The second star has no message of its
// own, yet still has to grow to its own scale of 3.
TEST_F(DisplayTest, StarsAppearInTurnWithWhateverMessagesThereAre) {
  LoadUi(R"(<Object name="Stars"><StarDisplayController starObjs="A, B"/>
      <Object name="A" scale="2"/><Object name="B" scale="3"/>
      <Object name="Text"><TextMesh/></Object></Object>)");
  Find<StarDisplayController>()->ShowStars(5, {"One"});
  Wait(3.9);
  EXPECT_EQ(TextOf("Text"), "One");
  EXPECT_EQ(Find("B")->localScale().x, 0);
  Wait(5);
  EXPECT_EQ(Find("A")->localScale().x, 2);
  EXPECT_EQ(Find("B")->localScale().x, 3);
}

// The popup destroys its object between 0.3 and 0.7 s, so nothing may keep a plain pointer to it.
TEST_F(DisplayTest, AScorePopsUpAndRemovesItself) {
  LoadUi(R"(<Object name="Score"><TextMesh/><ScorePopupItem myTextMesh="."/></Object>)");
  Find<ScorePopupItem>()->BringItForward(25);
  Wait(0.3);
  EXPECT_EQ(TextOf("Score"), "25");
  EXPECT_GT(Find("Score")->localScale().x, 0.9);
  Wait(0.4);
  EXPECT_FALSE(Find("Score"));
}

TEST_F(DisplayTest, TheFaderHoldsItsColourThenClears) {
  LoadUi(R"(<Object name="Fader"><SpriteRenderer/><SpriteFaderScript/></Object>)");
  Find<SpriteFaderScript>()->FadeInThenOut();
  Wait(5.9);
  EXPECT_EQ(Find<SpriteRenderer>("Fader")->color, kCyan);
  Wait(3.3);
  EXPECT_EQ(Find<SpriteRenderer>("Fader")->color, kClear);
}

}  // namespace
}  // namespace game::ui
