/*
 * Plays the numbered zones and checks what winning, losing or breaking off leaves behind in the
 * stored records. Goals and misses made on the court flow into LevelManager when a zone ends, and
 * the tests read them back there or through a second copy of the game. Records add up over the
 * games of one test, so the expected numbers depend on the order of its steps. Other tests cover
 * the way from zone to zone, the moving obstacles and a scene that lacks its zone.
 */
#include "basketball/basketball_test.h"
#include "core/game_event_manager.h"
#include "core/level_manager.h"
#include "engine/scene/scenes.h"
#include "games/basketball/modes/controller_zone.h"
#include "support/another_copy.h"

namespace game::basketball {
namespace {

using core::LevelManager;
using testing::ElementsAre;

class ZoneTest : public BasketballTest {};
// The parameter is a world from 1 to 6, each with ten levels.
class WorldTest : public BasketballTest, public testing::WithParamInterface<int> {};

TEST_P(WorldTest, EveryZoneCanBeWonAndLeadsOnToTheNext) {
  const int world = GetParam();
  // World 3, for example, covers levels 3 * 10 - 9 = 21 to 30.
  PlayLevel(world * 10 - 9);
  for (int level = world * 10 - 9; level <= world * 10; ++level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    ASSERT_EQ(TextOf("LevelText"), fmt::format("LEVEL {}", level));
    // A lost zone is tried again, and it has to be won within 20 tries. The attempt counts the
    // losses so far.
    for (int attempt = 1; !FinishZone(); ++attempt) {
      ASSERT_LT(attempt, 20);
      PressWhenShown("RestartAfterFailButton");
      Wait(1);
      // A restart may or may not bring the start panel back, so it is started only when it is
      // there.
      if (Find("StartPanel")) Press("StartButton");
    }
    PressWhenShown("ContinueButton");
    Wait(0.5);
    EXPECT_TRUE(LevelManager::IsBeaten(level));
  }
  UntilScene(world < 6 ? fmt::format("World{}", world + 1) : "TitleScene");
}
// The range leaves out its end, so this gives worlds 1 to 6.
INSTANTIATE_TEST_SUITE_P(Basketball, WorldTest, testing::Range(1, 7));

TEST(ZoneResultTest, StarsGoByStyleAndTheLastIsForNoMisses) {
  EXPECT_THAT(ZoneResult{}.Stars(), ElementsAre("Level Completed", "No Misses"));
  // At most one star is for style. The first two flags are both set here, and just the clear shot
  // is named.
  EXPECT_THAT((ZoneResult{true, true, true, false}.Stars()),
              ElementsAre("Level Completed", "Did Clear Shot", "No Misses"));
  EXPECT_THAT(ZoneResult{.hasMissed = true}.Stars(), ElementsAre("Level Completed"));
  // The third flag earns no star by itself, and the miss takes away the last one.
  EXPECT_THAT((ZoneResult{false, false, true, true}.Stars()), ElementsAre("Level Completed"));
  EXPECT_THAT((ZoneResult{false, true, true, true}.Stars()),
              ElementsAre("Level Completed", "Did High Shot"));
}

TEST_F(ZoneTest, RecordsAddUpOverALossAndTwoWins) {
  PlayLevel(1);
  EXPECT_EQ(TextOf("WaveMessage"), "Hit 2 goals");
  EXPECT_EQ(TextOf("BallStat/Text"), "7");
  for (int i = 0; i < 7; ++i) Miss();
  EXPECT_EQ(TextOf("MessageText"), "RAN OUT OF BALLS.\nYOU NEED 2 MORE GOALS.");
  EXPECT_EQ(TextOf("YouWinText"), "GAME OVER");
  EXPECT_FALSE(Find("ContinueButton"));
  EXPECT_EQ(LevelManager::GetNumberOfLoses(1), 1);
  EXPECT_EQ(LevelManager::GetAccuracyPercentage(1), 0);

  PlayLevel(1);
  ASSERT_TRUE(Shoot());
  EXPECT_EQ(TextOf("BallStat/Text"), "7") << "a clear shot gives its ball back";
  EXPECT_EQ(TextOf("GoalStat/Text"), "1/2");
  ASSERT_TRUE(FinishZone());
  EXPECT_EQ(LevelManager::GetNumberOfStars(1), 3);
  // Seven misses and two goals make 2 of 9 balls, or 22.2 percent, which is rounded up.
  EXPECT_EQ(LevelManager::GetAccuracyPercentage(1), 23);

  PlayLevel(1);
  Miss();
  ASSERT_TRUE(FinishZone());
  // This win has a miss in it, yet the three stars of the earlier win must stay.
  EXPECT_EQ(LevelManager::GetNumberOfStars(1), 3);
  EXPECT_EQ(LevelManager::GetNumberOfWins(1), 2);
  // The three games used 7, 2 and 3 balls. The ball given back for a clear shot still counts as
  // thrown.
  EXPECT_EQ(LevelManager::GetNumberOfBallsThrown(1), 12);
}

TEST_F(ZoneTest, AGameThatEndsBeforeAnyThrowHasNoAccuracy) {
  // A value is stored first, so the 0 below must have been written by the game's end. No ball was
  // thrown, so a plain division for the percentage would be by zero.
  LevelManager::SetAccuracyPercentage(1, 50);
  PlayLevel(1);
  core::GameEventManager::TriggerGameOverWin();
  EXPECT_EQ(LevelManager::GetAccuracyPercentage(1), 0);
}

TEST_F(ZoneTest, ItsBallsAddToThoseThatAnotherCopyStoredMeanwhile) {
  const AnotherCopy other(*this);
  PlayLevel(1);
  ASSERT_TRUE(Shoot());
  // These totals are stored while this copy is in mid-zone with one goal from one ball. The end
  // must add to them: 10 + 1 thrown, 5 + 1 goaled, and 6 of 11 is 54.5, stored as 55.
  other.Save(
      R"(<Int key="level1ballsThrown" value="10"/><Int key="level1ballsGoaled" value="5"/>)");
  core::GameEventManager::TriggerGameOverWin();
  EXPECT_EQ(other.Read("level1ballsThrown"), "11");
  EXPECT_EQ(other.Read("level1ballsGoaled"), "6");
  EXPECT_EQ(other.Read("level1accuracyPercentage"), "55");
}

TEST_F(ZoneTest, TheJumperAndTheCanKeepMovingWithinTheirReach) {
  // Lets the motion run for 10 seconds, then follows a measure over 400 frames. The result holds
  // the lowest value in x and the highest in y.
  const auto rangeOf = [&](const auto& measure) {
    Wait(10);
    Vec2 range(measure());
    for (int frame = 0; frame < 400; ++frame) {
      Frames(1);
      range = {std::min(range.x, measure()), std::max(range.y, measure())};
    }
    return range;
  };
  PlayLevel(22);
  const Vec2 heights = rangeOf([] { return Find("Jumper")->position().y; });
  EXPECT_LT(heights.x, 0.3);
  EXPECT_NEAR(heights.y, 5.1, 0.2);

  PlayLevel(36);
  // The Can is measured in the zone after this one, so this one has to be won first.
  ASSERT_TRUE(FinishZone());
  PressWhenShown("ContinueButton");
  // DeltaAngle gives a signed turn from 0, so an angle of 310 degrees reads as -50.
  const Vec2 tilts = rangeOf([] { return DeltaAngle(0, Find("Can")->eulerAngles().z); });
  EXPECT_NEAR(tilts.x, -50, 1);
  EXPECT_NEAR(tilts.y, 50, 1);
}

TEST_F(ZoneTest, TheBackKeyLeavesALostZoneForTheTitle) {
  PlayLevel(60);
  while (Find<ControllerZone>()->currentBallsCount > 0) Miss();
  PressKey(Key::Escape);
  UntilScene("TitleScene");
}

TEST_F(ZoneTest, AMissingZoneIsAnErrorAndLeadsToTheTitle) {
  DefineScene("Short", R"(<Include prefab="basketball/world" world="street"/>
                          <Object name="Zones"><ZonePackData/></Object>)");
  // The error has to be announced before the scene that raises it is loaded.
  ExpectError("there is no zone for level 3");
  Load("Short");
  UntilScene("TitleScene");
}

}  // namespace
}  // namespace game::basketball
