/*
 * Checks the touch pads and the top bar of the keypad scene. Pads are pressed at their places on
 * the screen, and the resulting flags are read from the scene's TouchControl. The bar is driven
 * through its setters and read back from its texts.
 */
#include "games/menus/keypad.h"

#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "engine/system/settings.h"
#include "games/menus/top_bar.h"
#include "support/game_test.h"

namespace game::menus {
namespace {

using KeypadTest = GameTest;

TEST_F(KeypadTest, EachPadSetsItsOwnFlagWhileItIsTouchedAlsoAfterAResize) {
  Load("KeypadScene");
  Resize(1920, 1080);
  const TouchControl& pads = *Find<TouchControl>();
  const auto flags = [&] {
    // The order must match that of the pad names below, as one index serves both.
    return std::array{pads.moveLeft, pads.moveRight, pads.isFiring, pads.doSmallJump};
  };
  for (int pad = 0; const char* name : {"LeftPad", "RightPad", "ShootPad", "JumpPad"}) {
    std::array<bool, 4> expected{};
    expected[pad++] = true;
    PointerDown(Where(name));
    EXPECT_EQ(flags(), expected) << name;
    // It is still false at the next pad's touch, so letting go of the first three doesn't set it.
    // It is true after JumpPad, the last one, is released.
    EXPECT_FALSE(pads.shouldStopJump);
    PointerUp(Where(name));
    Frames(1);
    EXPECT_EQ(flags(), (std::array<bool, 4>{})) << name;
  }
  EXPECT_TRUE(pads.shouldStopJump);
  EXPECT_NEAR(Where("JumpPad").x, 1920 - 3.5 * 18, 1);
  EXPECT_EQ(TextOf("ScoreStatText"), "001");
  EXPECT_GT(Find("Ball")->localPosition().y, 0);
}

TEST_F(KeypadTest, TheKeypadStartsShownWhateverWasStored) {
  Preferences::SetInt("keypadVisible", 0);
  Load("KeypadScene");
  EXPECT_TRUE(Find("LeftPad"));
  // Loading itself overwrites the stored 0.
  EXPECT_EQ(Preferences::GetInt("keypadVisible"), 1);
  Press("KeypadToggle");
  EXPECT_FALSE(Find("LeftPad"));
  EXPECT_EQ(Preferences::GetInt("keypadVisible"), 0);
}

TEST_F(KeypadTest, TheBarPadsItsNumbersAndTheScorePulsesBackToItsSize) {
  Load("KeypadScene");
  Wait(1);
  TopBar& bar = *Find<TopBar>();
  // Seconds are cut, not rounded, so 59.9 shows 59. Minutes run past an hour: 3725 = 62 * 60 + 5.
  for (const auto& [seconds, text] : {std::pair(59.9f, "00:59"), {60, "01:00"}, {3725, "62:05"}}) {
    bar.SetTime(seconds);
    EXPECT_EQ(TextOf("Clock"), text);
  }
  Text& score = *Find<Text>("ScoreStatText");
  for (const auto& [value, text] : {std::pair(5, "005"), {1234, "1234"}}) {
    bar.SetScore(value);
    EXPECT_EQ(score.text, text);
    Wait(0.2);
    // The resize falls in the middle of the pulse and mustn't spoil the size it returns to. Adding
    // the value gives a new width in each round. The text is still green after 0.65 s and white by
    // 0.9 s.
    Resize(1280 + value, 800);
    Wait(0.45);
    EXPECT_EQ(score.material().color, kGreen);
    Wait(0.25);
    EXPECT_EQ(score.material().color, kWhite);
    EXPECT_EQ(score.object().localScale(), Vec3(1));
  }
}

TEST_F(KeypadTest, ATvMovesTheBarDownAndItsLeftEndIn) {
  Load("KeypadScene");
  const Vec2 usual = Find("DistanceBar")->position();
  Settings::Set("deviceModel", "AFTB");
  // The model is set before this second load, so that the scene is laid out for it.
  Load("KeypadScene");
  EXPECT_LT(distance(Vec2(Find("DistanceBar")->position()), usual + Vec2(1.5, -1)), 0.001);
}

}  // namespace
}  // namespace game::menus
