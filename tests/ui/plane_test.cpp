/*
 * Checks the two planes the player moves by hand: SwipingPlane, which turns whole pages sideways,
 * and ScrollingPlane, which glides up and down between two ends. Drags, keys, the wheel and the
 * focus set them going, and Page or RestingY waits until they rest before reading the position.
 * Drags are given in pixels, ten to a unit, with y counted downwards.
 */
#include <cmath>

#include "engine/system/preferences.h"
#include "ui/planes/scrolling_plane.h"
#include "ui/planes/swiping_plane.h"
#include "ui/ui_test.h"

namespace game::ui {
namespace {

class SwipingTest : public UiTest {
 protected:
  /// Three pages a screen apart, with the buttons "1" to "3".
  void LoadPages(const std::string& controller = "") {
    // The pages stand at x 0, 128 and 256, and the collider reaches from -72 to 328, so a drag
    // hits the plane on any page. NextButton lies nearer the camera than the plane, so that it
    // gets its own presses.
    LoadUi(R"(
      <Object name="Menu">)" +
           controller + R"(
        <Object name="Plane">
          <SwipingPlane/><BoxCollider center="128 0 1" size="400 80 0.1"/>
          <Repeat var="n" from="1" to="3">
            <Object name="Page${n}" position="${128 * (n - 1)} 0">
              <PageContainer/>
              <Object name="${n}" prefab="ui/text_button" label="x">
                <RubberButton mContainerPlane="../.."/>
              </Object>
            </Object>
          </Repeat>
        </Object>
      </Object>
      <Object name="NextButton" prefab="ui/text_button" label="x" handler="/Menu/Plane"
              position="40 -30 -1"/>)");
  }
  /// The page in the middle of the screen, once the plane is at rest.
  float Page() {
    // The plane moves and the pages ride on it: with the plane at x = -128 the result is 1 + 1 =
    // 2.
    Wait(1.3);
    return 1 - Find("Plane")->position().x / 128;
  }
};

// Each case starts from the page the last one left. A drag of 128 pixels springs back and one of
// 192 turns the page, 700 still turns only one, and both ends hold. The drags start on a button,
// which must not take them for clicks.
TEST_F(SwipingTest, ADragFromAButtonTurnsThePageOnceItIsLongEnough) {
  LoadPages();
  for (const auto& [pixels, page] :
       {std::pair(300, 1), {-128, 1}, {-192, 2}, {-700, 3}, {-300, 3}}) {
    Drag({640, 400}, {640 + pixels, 400}, 0.3);
    EXPECT_EQ(Page(), page) << pixels;
  }
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SwipingTest, AReleaseWithoutAPressMovesNothing) {
  // A real drag comes first, so that a press position left over from it would show as a move.
  LoadPages();
  Drag({640, 400}, {300, 400}, 0.3);
  ASSERT_EQ(Page(), 2);
  Find<GenericButton>("2")->HandleKeyDownFromNonTouch();
  EXPECT_EQ(Page(), 2);
}

TEST_F(SwipingTest, AHeldKeyTurnsOnePageAndTheLastHasNoNextButton) {
  LoadPages();
  KeyDown(Key::Right);
  EXPECT_EQ(Page(), 2);
  KeyUp(Key::Right);
  Press("NextButton");
  EXPECT_EQ(Page(), 3);
  EXPECT_FALSE(Find("NextButton"));
}

// The right arrow moves the focus to button 2, and the plane brings that page into view. Return
// then clicks the button, which proves that the focus itself has moved.
TEST_F(SwipingTest, ThePagesFollowTheFocus) {
  LoadPages(R"(<ButtonController tabByPosition="true"/>)");
  PressKey(Key::Right);
  EXPECT_EQ(Page(), 2);
  PressKey(Key::Return);
  EXPECT_THAT(Heard(), ElementsAre("2"));
}

class ScrollingTest : public UiTest {
 protected:
  /// It scrolls from y = -60 to 60.
  void LoadList() {
    // The list is 200 high. At y = -60 its top edge meets the top of the view at 40, and at 60 its
    // bottom edge meets the bar at -40.
    LoadUi(R"(
      <Object name="Bottom" position="0 -40"/>
      <Object name="List" position="0 -60">
        <ScrollingPlane bottomBar="/Bottom"/><BoxCollider size="100 200 1"/>
      </Object>)");
  }
  float RestingY() {
    Wait(6);
    return Find("List")->position().y;
  }
};

// The list starts at the stored position. Dragging up 200 pixels moves it 20 units, and the glide
// adds about 6. The two long, fast drags then run past the ends and have to come back to them.
TEST_F(ScrollingTest, GlidesOnAndSpringsBackFromBothEnds) {
  Preferences::SetFloat("lastWorldSelectScrollYPos", -50);
  LoadList();
  EXPECT_FLOAT_EQ(RestingY(), -50);
  Drag({640, 500}, {640, 300}, 0.5);
  EXPECT_NEAR(RestingY(), -50 + 20 + 6, 0.5);
  Drag({640, 100}, {640, 700}, 0.2);
  EXPECT_NEAR(RestingY(), -60, 0.01);
  Drag({640, 790}, {640, 10}, 0.1);
  EXPECT_NEAR(RestingY(), 60, 0.01);
}

// Two notches carry the list 20 units. After 0.2 s it has covered 1 - 0.89^12, about three
// quarters, whether that took 5, 10 or 12 frames, so the glide must go by time and not by frames.
TEST_F(ScrollingTest, TheWheelCarriesTheListAsFarAtAnyFrameRateAndTheGlideLogsNoFrame) {
  for (const int rate : {25, 50, 60}) {
    Time::SetTargetFrameRate(rate);
    LoadList();
    const std::size_t logged = log().lines().size();
    // A fifth of a second, counting the frame that takes the wheel.
    Wheel({640, 400}, -2);
    Frames(rate / 5 - 1);
    EXPECT_NEAR(Find("List")->position().y, -60 + 20 * (1 - std::pow(0.89f, 12)), 0.01) << rate;
    EXPECT_NEAR(RestingY(), -60 + 20, 0.01) << rate;
    EXPECT_LE(log().lines().size(), logged + 1) << rate;
  }
  Time::SetTargetFrameRate(60);
}

// With time stopped, a speed worked out as distance over time would be 0 / 0. A NaN position
// equals nothing, so the comparison would fail.
TEST_F(ScrollingTest, ATapWhilePausedDoesNotLoseTheList) {
  LoadList();
  Time::SetScale(0);
  Tap({640, 400});
  EXPECT_EQ(RestingY(), -60);
}

}  // namespace
}  // namespace game::ui
