/*
 * Checks the stored progress of levels: unlocks, records, coins, backgrounds and the reading of
 * level names. Values go in through LevelManager and come out again through it or directly from
 * Preferences, which also pins the stored keys. Some tests restart the game in between, so that
 * the values have to come from the store and not from memory. One test runs several processes on
 * the same store at once.
 */
#include "core/level_manager.h"

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <vector>

#include "engine/system/preferences.h"
#include "support/game_test.h"

namespace game::core {
namespace {

using Levels = LevelManager;
using LevelManagerTest = GameTest;

TEST_F(LevelManagerTest, ProgressOutlastsTheRunUnderItsKeysUntilAReset) {
  // A newly unlocked level is stored as 2.
  Levels::SetNewlyUnlocked(13);
  Levels::SetBeaten(12);
  Levels::SaveIfBestTimeMiliseconds(12, 90'000);
  for (int i = 0; i < 3; ++i) Levels::AddWinningGame(12);
  Levels::AddLosingGame(12);
  Levels::SetNumberOfStars(-1, 2);
  Levels::SetLastPlayedLevelNumber(12);
  Levels::SetEnableVibration(false);
  // A setting outside the level records is stored as well, to show that the reset clears it too.
  Preferences::SetString("soundIsOn", "false");
  Restart();

  const std::pair<const char*, int> stored[] = {
      {"level13isUnlocked", 2},      {"level12isBeaten", 1},
      {"level12bestTime", 90'000},   {"level12wins", 3},
      {"level12loses", 1},           {"level-1stars", 2},
      {"lastPlayedLevelNumber", 12}, {"isVibrationEnabled", 0}};
  // The default of -9 is none of the expected values, so a missing key can't pass for a stored
  // one.
  for (const auto& [key, value] : stored) EXPECT_EQ(Preferences::GetInt(key, -9), value) << key;
  // Three wins and one loss give 3 / 4, so this is the share of wins in all games and not wins per
  // loss.
  EXPECT_EQ(Levels::GetWinningLosingRatio(12), 0.75f);
  EXPECT_TRUE(Levels::IsPreviousLevelBeaten(13));
  EXPECT_FALSE(Levels::GetEnableVibration());

  Levels::ResetStats();
  EXPECT_FALSE(Preferences::Has("soundIsOn"));
  EXPECT_EQ(Levels::GetWinningLosingRatio(12), 0);
  EXPECT_EQ(Levels::GetLastPlayedLevelNumber(), 1);
  EXPECT_TRUE(Levels::GetEnableVibration());
}

// Each copy of the game on one folder adds its wins to those the others stored.
TEST_F(LevelManagerTest, CopiesPlayingAtOnceKeepEveryWinAndTheBestTime) {
  constexpr int kCopies = 4;
  constexpr int kWins = 25;
  // The run is ended before the forks, so each child starts its own instead of sharing one that
  // was open in the parent.
  Quit();
  std::vector<pid_t> copies;
  for (int copy = 0; copy < kCopies; ++copy) {
    const pid_t child = fork();
    if (child == 0) {
      // A child that hangs is killed after 60 seconds, which gives it a status other than 0 and
      // keeps the parent from waiting for ever.
      alarm(60);
      Restart();
      for (int win = 0; win < kWins; ++win) {
        Levels::AddWinningGame(7);
        // Every time is different. The best comes from copy 3 at win 24: 100,000 - 3,000 - 24 =
        // 96,976.
        Levels::SaveIfBestTimeMiliseconds(7, 100'000 - 1'000 * copy - win);
        Frames(1);
      }
      Quit();
      // The child must leave here, or it would go on with the loop and the rest of the tests.
      // _exit also skips the exit handlers it took over from the parent.
      _exit(0);
    }
    copies.push_back(child);
  }
  for (const pid_t copy : copies) {
    // This value remains if waitpid fails, so that isn't taken for a child that ended well.
    int status = -1;
    waitpid(copy, &status, 0);
    EXPECT_EQ(status, 0);
  }
  Restart();
  EXPECT_EQ(Levels::GetNumberOfWins(7), kCopies * kWins);
  EXPECT_EQ(Preferences::GetInt("level7bestTime"), 100'000 - 1'000 * (kCopies - 1) - (kWins - 1));
}

TEST_F(LevelManagerTest, RecordsOnlyImprove) {
  // A negative time is no real record. If it counted, no later time could beat it.
  Preferences::SetInt("level1bestTime", -5);
  // The values rise and fall, so each record meets both better and worse ones. The lowest time,
  // 30, and the highest score, 70, must remain.
  for (const int value : {50, 70, 30, 40}) {
    Levels::SaveIfBestTimeMiliseconds(1, value);
    Levels::SaveIfBestScore(1, value);
    Levels::SaveIfHighPercentile(1, value);
    Levels::SaveTotalScoreIfHighScore(value, value);
  }
  EXPECT_EQ(Levels::GetBestTimeMiliseconds(1), 30);
  EXPECT_EQ(Levels::GetBestScore(1), 70);
  EXPECT_EQ(Levels::GetBestPercentile(1), 70);
  EXPECT_EQ(Preferences::GetInt("bestScore"), 70);
  // An equal score is no new high score, while a level without a score takes any positive one.
  EXPECT_FALSE(Levels::IsHighScore(1, 70));
  EXPECT_TRUE(Levels::IsHighScore(2, 1));
}

TEST_F(LevelManagerTest, SearchesAndSumsKeepToTheirRanges) {
  EXPECT_EQ(Levels::GetLastUnlockedLevelNumber(), 0);
  EXPECT_EQ(Levels::GetLastNewlyUnlockedLevelNumber(), -1);
  // Level 1 counts as unlocked with nothing stored, but level 2 doesn't.
  EXPECT_TRUE(Levels::IsPreviousLevelUnlocked(2));
  EXPECT_FALSE(Levels::IsPreviousLevelUnlocked(3));

  // The levels lie on both sides of the ranges' ends. Each scores 1, so a sum tells how many of
  // the eight it reached.
  for (const int level : {0, 1, 99, 100, 200, 201, 500, 501}) {
    Levels::SetNewlyUnlocked(level);
    Levels::SaveIfBestScore(level, 1);
  }
  // 200 is now unlocked but no longer new. The search for new levels must pass over it and ignore
  // 201 and above, which leaves 100.
  Levels::SetUnlocked(200);
  EXPECT_EQ(Levels::GetLastUnlockedLevelNumber(), 500);
  EXPECT_EQ(Levels::GetLastNewlyUnlockedLevelNumber(), 100);
  EXPECT_EQ(Levels::GetTotalScore(), 2);
  EXPECT_EQ(Levels::GetScoreUpToLevel(0), 5);
}

TEST_F(LevelManagerTest, CoinsNeitherGoNegativeNorOverflow) {
  const struct {
    void (*change)(int);
    // Each case starts from 10 coins. Taking away INT_MIN is the hardest, because its negation
    // doesn't fit an int; the balance must stop at INT_MAX.
    int amount, balance;
  } cases[] = {{Levels::AddCoins, 5, 15},
               {Levels::AddCoins, -11, 0},
               {Levels::AddCoins, INT_MAX, INT_MAX},
               {Levels::RemoveCoins, 4, 6},
               {Levels::RemoveCoins, 11, 0},
               {Levels::RemoveCoins, INT_MIN, INT_MAX}};
  for (const auto& [change, amount, balance] : cases) {
    Levels::SetAvailableCoins(10);
    change(amount);
    EXPECT_EQ(Levels::GetAvailableCoins(), balance) << amount;
  }
}

TEST_F(LevelManagerTest, TheBackgroundIndexFollowsTheCardSetThatHasOne) {
  EXPECT_EQ(Levels::GetCurrentBackgroundTextureIndex(), -1);
  Levels::SetBackgroundTextureIndex("red", 3);
  Levels::SetBackgroundTextureIndex("blue", 5);
  // Without a set chosen by name, the one stored last is used.
  EXPECT_EQ(Levels::GetCurrentBackgroundTextureIndex(), 5);
  Levels::cardSetName = "red";
  EXPECT_EQ(Levels::GetCurrentBackgroundTextureIndex(), 3);
}

TEST_F(LevelManagerTest, NamesAndWorlds) {
  const struct {
    const char* name;
    // A listed number needs an exact known name, while a parsed one is read from the digits. So
    // level-28 and level-07 are read as 28 and 7 but are not listed, and a number too big for an
    // int gives -1.
    int listed, parsed;
  } names[] = {{"level-1", 1, 1},   {"level-27", 27, 27},         {"level-28", -1, 28},
               {"level-07", -1, 7}, {"level-x", -1, -1},          {"level-", -1, -1},
               {"lev", -1, -1},     {"level-99999999999", -1, -1}};
  for (const auto& [name, listed, parsed] : names) {
    EXPECT_EQ(Levels::GetLevelNumber(name), listed) << name;
    EXPECT_EQ(Levels::GetLevelNumberFromLevelName(name), parsed) << name;
  }
  // Worlds have ten levels, so level 10 closes world 1 and level 11 is zone 1 of world 2. The
  // index in the scene counts from 0.
  for (const auto& [level, world, zone] :
       {std::array{1, 1, 1}, {10, 1, 10}, {11, 2, 1}, {20, 2, 10}}) {
    EXPECT_EQ(Levels::GetWorldNumber(level), world);
    EXPECT_EQ(Levels::GetZoneNumber(level), zone);
    EXPECT_EQ(Levels::GetLevelIndexInGameScene(level), zone - 1);
  }
}

}  // namespace
}  // namespace game::core
