/*
 * Plays through the level board on the title screen and the pager of worlds, and checks focus,
 * scrolling, buying of levels and the scenes that follow. Progress is kept in LevelManager's
 * static state, which tests fill before opening the board. Tests with several cases reset it for
 * each one. The pager tests reach into the pager's fields to follow its slides, where the waits
 * are chosen to fall just before or after a change.
 */
#include <gmock/gmock.h>

#include "core/level_manager.h"
#include "core/util.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "games/menus/world_button.h"
#include "games/menus/world_select.h"
#include "support/game_test.h"

namespace game::menus {
namespace {

using core::LevelManager;

class WorldTest : public GameTest {
 protected:
  // The board belongs to the title scene, so the current scene stays TitleScene until a level
  // starts.
  void OpenBoard() {
    Load("TitleScene");
    Wait(1);
    Press("ChallengesButton");
    Wait(2);
  }
  /// Whether the button is on the screen and clear of the bar.
  bool IsInView(int level) {
    // Where is in pixels of a 1280 by 800 window. The limits keep a margin at the top for the bar
    // and at the bottom.
    const Vec2 at = Where(std::to_string(level));
    return at.x > 0 && at.x < 1280 && at.y > 150 && at.y < 730;
  }
  bool HasFocus(int level) { return Find(fmt::format("{}/Highlighter", level)) != nullptr; }
  void Keys(Key key, int times) {
    for (int n = 0; n < times; ++n) {
      PressKey(key);
      Wait(0.3);
    }
  }
};

TEST_F(WorldTest, TheBoardShowsTheRecordsAndForgetsThemOnAResetWithoutOpening) {
  LevelManager::SetNumberOfStars(2, 2);
  LevelManager::SetAccuracyPercentage(2, 67);
  LevelManager::SaveIfBestScore(2, 40);
  OpenBoard();
  EXPECT_EQ(FindAll<WorldButton>().size(), std::size_t{LevelManager::numberOfLevels});
  EXPECT_EQ(TextOf("2/ScoreText"), "67%");
  EXPECT_EQ(TextOf("TotalScore"), "40");
  EXPECT_TRUE(Find("2/Stars/EndLevelStar2"));
  EXPECT_FALSE(Find("2/Stars/EndLevelStar1"));

  // A handle is taken while the board is open, because Find no longer returns it by name once it
  // is closed.
  const Handle<Object> board = Find("LevelSelectBoard");
  Press("HomeButton");
  Wait(2);
  LevelManager::ResetStats();
  // Updating the closed board must refresh its buttons without showing it.
  board->Get<screens::LevelSelectBoardController>()->UpdateButtons();
  EXPECT_FALSE(board->isActive());
  Press("ChallengesButton");
  Wait(2);
  EXPECT_EQ(TextOf("2/ScoreText"), "0%");
  EXPECT_FALSE(Find("EndLevelStar2"));
}

TEST_F(WorldTest, TheBoardOpensOnTheLevelToGoOnWithAndNeverStartsIt) {
  // The Mahjong boards store the same two numbers, and go past 60.
  struct Case {
    int lastPlayed, newlyUnlocked, focused;
  };
  // There are 60 levels. The newly unlocked one gets the focus if it exists, as 12 does; 61 gives
  // way to the last played 60. With 80 and 81 neither exists, and the focus falls to 1.
  for (const Case c : {Case{37, 37, 37}, {60, 61, 60}, {80, 12, 12}, {80, 81, 1}}) {
    LevelManager::ResetStats();
    LevelManager::SetLastPlayedLevelNumber(c.lastPlayed);
    LevelManager::SetNewlyUnlocked(c.newlyUnlocked);
    OpenBoard();
    ASSERT_EQ(Scenes::current(), "TitleScene");
    // Opening the board must not use up the stored number.
    EXPECT_EQ(LevelManager::GetLastNewlyUnlockedLevelNumber(), c.newlyUnlocked);
    EXPECT_TRUE(IsInView(c.focused)) << c.focused;
    core::Util::SetTouchDetected(false);
    PressKey(Key::Return);
    UntilScene(fmt::format("World{}", LevelManager::GetWorldNumber(c.focused)));
    EXPECT_EQ(LevelManager::levelNo, c.focused);
  }
}

TEST_F(WorldTest, ADragScrollsAndATapLaunchesAndTheListComesBackThere) {
  OpenBoard();
  EXPECT_TRUE(Find("HeaderText"));
  // The drag starts on a button, so this also shows that it doesn't launch that level.
  Drag(Where("17"), Where("17") - Vec2(0, 500), 2);
  Wait(2);
  ASSERT_EQ(Scenes::current(), "TitleScene");
  EXPECT_FALSE(Find("HeaderText"));
  const Vec2 place = Where("23");
  Tap(place);
  UntilScene("World3");
  EXPECT_EQ(LevelManager::levelNo, 23);

  LevelManager::SetLastPlayedLevelNumber(23);
  OpenBoard();
  // The board opens with the last played level at the height where it was tapped.
  EXPECT_NEAR(Where("23").y, place.y, 1);
}

TEST_F(WorldTest, TheWheelScrollsTheListOverItOnlyAndSpringsBackAtItsEnds) {
  OpenBoard();
  const float top = Where("1").y;
  Wheel({640, 20}, -1);  // Over the title bar.
  Wheel({640, 500}, -1);
  Wait(1);
  // If the notch over the title bar had counted too, the list would have moved 200 pixels.
  EXPECT_NEAR(Where("1").y, top - 100, 1) << "a notch is 10 units";
  Wheel({640, 500}, -100);
  Wait(3);
  EXPECT_TRUE(IsInView(60));
  // Single notches, sent past the top of the list, which must then settle back at its start.
  for (int notch = 0; notch < 40; ++notch) Wheel({640, 500}, 1);
  Wait(3);
  EXPECT_NEAR(Where("1").y, top, 1);

  LevelManager::SetLastPlayedLevelNumber(3);
  // Locked by hand, and there are no coins to buy it with, so the press brings up the dialog.
  Find<WorldButton>("3")->isLocked = true;
  Press("3");
  Wait(2);
  ASSERT_TRUE(Find("CantPlayLevelDialog/Text"));
  Wheel({1200, 500}, -3);
  Wait(1);
  EXPECT_NEAR(Where("1").y, top, 1) << "the list scrolled under the dialog";
}

TEST_F(WorldTest, TheGamepadWalksTheWholeListWithTheFocusInView) {
  OpenBoard();
  // Rows hold five levels, so four steps lead from 1 to 5, and the other two show that the focus
  // stays at the row's end.
  Keys(Key::PadRight, 6);
  for (int level = 5; level <= 60; level += 5) {
    Wait(1);
    EXPECT_TRUE(HasFocus(level) && IsInView(level)) << level;
    EXPECT_FALSE(HasFocus(level - 5));
    Keys(Key::PadDown, 1);
  }
  // Eleven steps lead from 60 back to 5, and the twelfth has no row of levels above it. Pad0 then
  // closes the board and starts no level.
  Keys(Key::PadUp, 12);
  PressKey(Key::Pad0);
  Wait(2);
  EXPECT_FALSE(Find("LevelSelectBoard"));
  EXPECT_EQ(Scenes::current(), "TitleScene");
}

TEST_F(WorldTest, ALockedLevelIsBoughtOnceTheOneBeforeIsBeaten) {
  struct Case {
    int level, coins;
    bool isPreviousBeaten;
    std::string_view refusal;
    int coinsLeft;
  };
  // Level 3 costs 10, so 12 coins leave 2, while level 45 costs 40 and leaves 1 of 41. A refusal
  // must leave the coins untouched, and an empty text stands for a purchase.
  for (const Case c : {Case{3, 12, true, "", 2},
                       {3, 9, true, "Need 10 carrots to unlock.", 9},
                       {3, 12, false, "You must finish the\nprevious level", 12},
                       {45, 41, true, "", 1}}) {
    LevelManager::ResetStats();
    // No level has this number, so one left over from the case before can't pass the check below.
    LevelManager::levelNo = -1;
    LevelManager::SetAvailableCoins(c.coins);
    // The board opens at the last played level, which brings the button into view for the press.
    LevelManager::SetLastPlayedLevelNumber(c.level);
    if (c.isPreviousBeaten) LevelManager::SetBeaten(c.level - 1);
    OpenBoard();
    Find<WorldButton>(std::to_string(c.level))->isLocked = true;
    Press(std::to_string(c.level));
    Wait(2);
    EXPECT_EQ(LevelManager::GetAvailableCoins(), c.coinsLeft);
    if (c.refusal.empty()) {
      EXPECT_EQ(Scenes::current(), fmt::format("World{}", LevelManager::GetWorldNumber(c.level)));
      EXPECT_EQ(LevelManager::levelNo, c.level);
      EXPECT_EQ(LevelManager::GetLockState(c.level), LevelManager::LockState::Unlocked);
      continue;
    }
    // Only the beginning is compared, so the dialog may say more.
    EXPECT_THAT(TextOf("CantPlayLevelDialog/Text"), testing::StartsWith(std::string(c.refusal)));
    // Leaving with the dialog open gives the keys back to the title.
    PressKey(Key::Escape);
    Wait(2);
    Keys(Key::Up, 1);
    EXPECT_TRUE(ui::ButtonController::InCharge());
  }
}

TEST_F(WorldTest, ALevelBelowOneCostsWhatTheFirstDoes) {
  LevelManager::SetAvailableCoins(50);
  OpenBoard();
  WorldButton& button = *Find<WorldButton>("2");
  button.levelNo = 0;
  button.isLocked = true;
  // Called directly, so the purchase runs without a press or an animation.
  button.DoneZoomOut();
  EXPECT_FALSE(button.isLocked);
  // Level 0 would lie before the start of the price table, so the first entry has to apply.
  EXPECT_EQ(LevelManager::GetAvailableCoins(), 50 - LevelManager::levelCoinsRequirement.front());
}

TEST_F(WorldTest, ThePagerTurnsBySwipeButtonAndKey) {
  Load("WorldSelectScene");
  Drag({800, 400}, {500, 400}, 0.3);
  Wait(1.5);
  // Each page begins with a level ending in 1, and that button stands at the middle, 640 of 1280,
  // when its page is the current one.
  EXPECT_NEAR(Where("11").x, 640, 1);
  Press("NextButton");
  Wait(1.5);
  EXPECT_NEAR(Where("21").x, 640, 1);
  Keys(Key::Right, 1);
  Wait(1.5);
  EXPECT_NEAR(Where("31").x, 640, 1);
  PressKey(Key::Return);
  UntilScene("World4");
  EXPECT_EQ(LevelManager::levelNo, 31);
}

TEST_F(WorldTest, EachWorldIsNamedAfterTheCourtThatItLeadsTo) {
  for (int world = 1; world <= 6; ++world) {
    Load("WorldSelectScene");
    // World 3's page, for example, starts with level 3 * 10 - 9 = 21.
    std::string title = TextOf(fmt::format("Page{}/{}/Picture/Title", world, world * 10 - 9));
    title[0] = static_cast<char>(std::tolower(title[0]));
    Load(fmt::format("World{}", world));
    EXPECT_TRUE(Find("Court/" + title)) << title;
  }
}

TEST_F(WorldTest, ThePagerSlidesToAnItemOnlyWhenItIsTheTarget) {
  Load("WorldSelectScene");
  Frames(1);
  WorldSelectSwipingPlane& pager = *Find<WorldSelectSwipingPlane>();
  // The target is still another item, so the focus moves to level 21 while the first page stays in
  // place.
  pager.focusToObject(*pager.objectsArrayList[2], 0);
  Wait(1.1);
  EXPECT_TRUE(HasFocus(21) && !HasFocus(1));
  EXPECT_NEAR(Where("1").x, 640, 1);
  pager.targetItemIndex = 2;
  pager.focusToObject(*pager.objectsArrayList[2], 0);
  EXPECT_TRUE(pager.isTweening);
  Wait(0.55);
  EXPECT_FALSE(pager.isTweening);
  EXPECT_NEAR(Where("21").x, 640, 1);
}

TEST_F(WorldTest, TheScenesTurnsRunThePagersOwnSlide) {
  Load("WorldSelectScene");
  Frames(1);
  WorldSelectSwipingPlane& pager = *Find<WorldSelectSwipingPlane>();
  // A slide of 0.5 s that counts as running for 0.4 s.
  PressKey(Key::Right);
  EXPECT_TRUE(pager.isTweening);
  EXPECT_EQ(pager.currentItemIndex, 1);
  // The flag falls after 0.4 s although the page moves until 0.5 s, so the position is checked a
  // little later.
  Wait(0.42);
  EXPECT_FALSE(pager.isTweening);
  Wait(0.1);
  EXPECT_NEAR(Where("11").x, 640, 1);

  // One that cuts the last short while a key is held, for 0.6 s, which the end of the slide cuts
  // short in turn.
  pager.isDirectionalButtonHeldDown = true;
  PressKey(Key::Right);
  // 0.42 s is past the busy time but before the slide's end, so the next press is accepted and
  // cuts the slide short.
  Wait(0.42);
  PressKey(Key::Right);
  Wait(0.43);
  // 0.43 s into the second slide the flag would normally be down. It is held up, and drops when
  // the slide ends at 0.5 s, before its 0.6 s have run out.
  EXPECT_TRUE(pager.isTweening);
  Wait(0.1);
  EXPECT_FALSE(pager.isTweening);
  EXPECT_NEAR(Where("31").x, 640, 1);

  // A drag that falls short slides back to the item that it left.
  pager.isDirectionalButtonHeldDown = false;
  // 40 pixels are too few to turn the page.
  Drag({640, 400}, {600, 400}, 0.3);
  EXPECT_TRUE(pager.isTweening);
  Wait(0.6);
  EXPECT_NEAR(Where("31").x, 640, 1);
}

TEST_F(WorldTest, AHeldKeyKeepsThePagerBusyLongerOnlyWhileASlideRuns) {
  // A slide lasts 0.5 s and counts as running for 0.4 s, or until it ends when it cut another one
  // short while a key was held.
  for (const auto& [secondSlideAfter, isStillBusy] : {std::pair(0.45, true), {0.55, false}}) {
    Load("WorldSelectScene");
    Frames(1);
    WorldSelectSwipingPlane& pager = *Find<WorldSelectSwipingPlane>();
    pager.isDirectionalButtonHeldDown = true;
    for (const int item : {1, 2}) {
      pager.targetItemIndex = item;
      pager.focusToObject(*pager.objectsArrayList[item], 0);
      // After the second slide the wait is 0.45 s, between the usual 0.4 s and the slide's end. A
      // further 0.1 s takes both cases past that end.
      Wait(item == 1 ? secondSlideAfter : 0.45);
    }
    EXPECT_EQ(pager.isTweening, isStillBusy) << secondSlideAfter;
    Wait(0.1);
    EXPECT_FALSE(pager.isTweening) << secondSlideAfter;
  }
}

}  // namespace
}  // namespace game::menus
