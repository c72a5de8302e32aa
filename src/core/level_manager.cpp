/*
 * Keeps the player's progress in Preferences, mostly as one integer for each pair of level and
 * suffix, with a few keys for the game as a whole. A LevelValue ties a suffix to its fallback, and
 * most accessors simply call one. Methods that compare or add to a stored value do the reading and
 * the writing inside one Preferences::Change. Counters and sums go through BoundedSum, so they
 * stop at their limits instead of wrapping. The last methods only compute, turning level numbers
 * into worlds, zones and scene names, and names back into numbers.
 */
#include "core/level_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/system/preferences.h"

namespace game::core {
namespace {

// Level 12 with "bestTime" gives "level12bestTime". The number is not checked, so any int makes a
// key.
std::string LevelKey(int level, std::string_view suffix) {
  return fmt::format("level{}{}", level, suffix);
}

/// An integer that is stored for each level.
struct LevelValue {
  std::string_view suffix;
  // What Get returns for a level with nothing stored, such as 3 for the lives.
  int fallback = 0;

  int Get(int level) const { return Preferences::GetInt(LevelKey(level, suffix), fallback); }
  // For values that cannot sensibly be negative: a stored -5 reads as 0.
  int PositiveOrZero(int level) const { return std::max(Get(level), 0); }
  void Set(int level, int value) const { Preferences::SetInt(LevelKey(level, suffix), value); }
};

// Players' files hold these keys, so their spelling stays as it is.
constexpr LevelValue kLockState{"isUnlocked"};
constexpr LevelValue kBeaten{"isBeaten"};
// Zero doubles as "no time yet"; SaveIfBestTimeMiliseconds relies on that.
constexpr LevelValue kBestTimeMs{"bestTime"};
constexpr LevelValue kWins{"wins"};
constexpr LevelValue kLosses{"loses"};
constexpr LevelValue kStars{"stars"};
constexpr LevelValue kScore{"score"};
constexpr LevelValue kPercentile{"percentile"};
constexpr LevelValue kBallsThrown{"ballsThrown"};
constexpr LevelValue kBallsGoaled{"ballsGoaled"};
constexpr LevelValue kAccuracy{"accuracyPercentage"};
constexpr LevelValue kStartingScore{"StartingScore"};
constexpr LevelValue kLives{"Lives", 3};
constexpr LevelValue kWeapon{"WeaponUpgradeScriptIndex"};
// The fallback of -1 tells "nothing stored" from index 0, which `kWeapon` cannot do.
constexpr LevelValue kRearWeapon{"RearWeaponUpgradeScriptIndex", -1};
constexpr LevelValue kSideWeapon{"SideWeaponUpgradeScriptIndex", -1};
constexpr LevelValue kAccessoryWeapon{"AccesoryWeaponUpgradeScriptIndex", -1};
constexpr std::string_view kHealthSuffix = "Health";
constexpr std::string_view kLastPlayedKey = "lastPlayedLevelNumber";
constexpr std::string_view kTotalHighScoreKey = "bestScore";
constexpr std::string_view kVibrationKey = "isVibrationEnabled";

constexpr float kFullHealth = 100;
// Searches for unlocked levels start here and go down, so a higher level is never found.
constexpr int kLastUnlockableLevel = 500;
constexpr int kLastNewlyUnlockableLevel = 200;
constexpr int kLastScoredLevel = 99;
constexpr int kLastNamedLevel = 27;
/// The levels up to this one need no other to be unlocked first.
constexpr int kLastOpeningLevel = 2;
constexpr int kPointsPerStar = 15;
constexpr int kMostStars = 3;

// The index last set or read in this process, whichever card set it was for; -1 until then.
int& backgroundTextureIndex = ProcessWide<int>(-1);

std::string BackgroundKey(std::string_view cardSet) {
  return fmt::format("{}backgroundTextureIndex", cardSet);
}

/// The sum, held between 0 and the largest int.
int BoundedSum(std::int64_t a, std::int64_t b) {
  // Adding in 64 bits keeps the sum itself from overflowing before it is clamped: 2147483647 + 1
  // stays at 2147483647, and 5 + -8 becomes 0.
  return static_cast<int>(std::clamp<std::int64_t>(a + b, 0, std::numeric_limits<int>::max()));
}

// A last level below 1 gives 0, as the loop never runs.
int SumOfBestScores(int lastLevel) {
  int sum = 0;
  for (int level = 1; level <= lastLevel; ++level) {
    sum = BoundedSum(sum, LevelManager::GetBestScore(level));
  }
  return sum;
}

// Cuts off as many characters as the prefix has without comparing them. The minimum keeps substr
// from throwing on a shorter name, which gives an empty view. The result points into the argument
// and must not outlive it.
std::string_view AfterPrefix(std::string_view levelName) {
  return levelName.substr(std::min(levelName.size(), LevelManager::prefix.size()));
}

}  // namespace

LevelManager::LockState LevelManager::GetLockState(int level) {
  // The stored number is cast unchecked, and a level with nothing stored gets the state whose
  // value is 0.
  return static_cast<LockState>(kLockState.Get(level));
}

void LevelManager::SetUnlocked(int level) {
  kLockState.Set(level, static_cast<int>(LockState::Unlocked));
}

void LevelManager::SetNewlyUnlocked(int level) {
  kLockState.Set(level, static_cast<int>(LockState::NewlyUnlocked));
}

// Levels up to 2 always pass. The comparison needs every unlocked state to come after Locked in
// the enum.
bool LevelManager::IsPreviousLevelUnlocked(int level) {
  return level <= kLastOpeningLevel || GetLockState(level - 1) > LockState::Locked;
}

// Finds the highest unlocked level, gaps or not: with 1, 2 and 5 unlocked it returns 5. Returns 0
// if none is.
int LevelManager::GetLastUnlockedLevelNumber() {
  int level = kLastUnlockableLevel;
  while (level > 0 && GetLockState(level) <= LockState::Locked) --level;
  return level;
}

// Unlike the search above, this one also tries level 0, so "none" is -1.
int LevelManager::GetLastNewlyUnlockedLevelNumber() {
  int level = kLastNewlyUnlockableLevel;
  while (level >= 0 && GetLockState(level) != LockState::NewlyUnlocked) --level;
  return level;
}

void LevelManager::SetBeaten(int level) { kBeaten.Set(level, 1); }
bool LevelManager::IsBeaten(int level) { return kBeaten.Get(level) == 1; }
bool LevelManager::IsPreviousLevelBeaten(int level) { return level <= 0 || IsBeaten(level - 1); }

int LevelManager::GetLastPlayedLevelNumber() { return Preferences::GetInt(kLastPlayedKey, 1); }
void LevelManager::SetLastPlayedLevelNumber(int level) {
  Preferences::SetInt(kLastPlayedKey, level);
}

int LevelManager::GetBestTimeMiliseconds(int level) { return kBestTimeMs.PositiveOrZero(level); }

void LevelManager::SaveIfBestTimeMiliseconds(int level, int timeMs) {
  Preferences::Change([=] {
    const int bestMs = GetBestTimeMiliseconds(level);
    Log("bestTime={} newTimeMiliseconds={}", bestMs, timeMs);
    // Without the test for 0, no time could beat an empty record. A first time of 90000 is kept,
    // 95000 then changes nothing, and 80000 replaces it.
    if (bestMs == 0 || timeMs < bestMs) kBestTimeMs.Set(level, timeMs);
  });
}

int LevelManager::GetBestScore(int level) { return kScore.PositiveOrZero(level); }
// A tie is not a high score, so neither is 0 on a level with nothing stored.
bool LevelManager::IsHighScore(int level, int score) { return score > kScore.Get(level); }

void LevelManager::SaveIfBestScore(int level, int score) {
  Preferences::Change([=] {
    const int best = GetBestScore(level);
    Log("bestScore={} newScore={}", best, score);
    if (score > best) kScore.Set(level, score);
  });
}

int LevelManager::GetBestPercentile(int level) { return kPercentile.PositiveOrZero(level); }

void LevelManager::SaveIfHighPercentile(int level, int percentile) {
  Log("SaveIfHighPercentile levelNumber={}", level);
  Preferences::Change([=] {
    if (percentile > kPercentile.Get(level)) kPercentile.Set(level, percentile);
  });
}

// One total serves the whole game, so the level plays no part.
void LevelManager::SaveTotalScoreIfHighScore(int /*level*/, int score) {
  Preferences::Change([=] {
    const int best = GetTotalHighScore();
    Log("SaveTotalScoreIfHighScore bestScore={} newScore={}", best, score);
    if (score > best) Preferences::SetInt(kTotalHighScoreKey, score);
  });
}

int LevelManager::GetTotalHighScore() {
  return std::max(Preferences::GetInt(kTotalHighScoreKey), 0);
}

int LevelManager::GetTotalScore() { return SumOfBestScores(kLastScoredLevel); }

// The argument plays no part: the sum runs up to the level before the last unlocked one. If that
// is 5, levels 1 to 4 count.
int LevelManager::GetScoreUpToLevel(int /*level*/) {
  return SumOfBestScores(GetLastUnlockedLevelNumber() - 1);
}

void LevelManager::AddWinningGame(int level) {
  Log("AddWinningGame levelNumber={}", level);
  Preferences::Change([=] { kWins.Set(level, BoundedSum(GetNumberOfWins(level), 1)); });
}

void LevelManager::AddLosingGame(int level) {
  Log("AddLosingGame levelNumber {}", level);
  Preferences::Change([=] { kLosses.Set(level, BoundedSum(GetNumberOfLoses(level), 1)); });
}

int LevelManager::GetNumberOfWins(int level) { return kWins.PositiveOrZero(level); }
int LevelManager::GetNumberOfLoses(int level) { return kLosses.PositiveOrZero(level); }

int LevelManager::GetNumberOfGamesPlayed(int level) {
  return BoundedSum(GetNumberOfWins(level), GetNumberOfLoses(level));
}

// The share of wins among all games, not wins against losses: 3 wins and 1 loss give 0.75. No
// games give 0, which avoids dividing by zero.
float LevelManager::GetWinningLosingRatio(int level) {
  const int played = GetNumberOfGamesPlayed(level);
  return played == 0 ? 0 : static_cast<float>(GetNumberOfWins(level)) / played;
}

int LevelManager::GetNumberOfStars(int level) { return kStars.PositiveOrZero(level); }
// Overwrites even a higher count; SaveIfMoreStars is the one that only ever raises it.
void LevelManager::SetNumberOfStars(int level, int stars) { kStars.Set(level, stars); }

void LevelManager::SaveIfMoreStars(int level, int stars) {
  Preferences::Change([=] {
    if (stars > GetNumberOfStars(level)) SetNumberOfStars(level, stars);
  });
}

int LevelManager::CountNumberOfStarsFromScore(int /*level*/, int score) {
  // Integer division drops the remainder: 14 points give no star, 30 give two, and 45 or more give
  // three.
  return std::min(score / kPointsPerStar, kMostStars);
}

int LevelManager::GetNumberOfBallsThrown(int level) { return kBallsThrown.Get(level); }
void LevelManager::SetNumberOfBallsThrown(int level, int balls) { kBallsThrown.Set(level, balls); }

int LevelManager::GetNumberOfBallsGoaled(int level) { return kBallsGoaled.Get(level); }
void LevelManager::SetNumberOfBallsGoaled(int level, int balls) { kBallsGoaled.Set(level, balls); }

int LevelManager::GetAccuracyPercentage(int level) { return kAccuracy.Get(level); }
void LevelManager::SetAccuracyPercentage(int level, int percent) { kAccuracy.Set(level, percent); }

int LevelManager::GetStartingScore(int level) { return kStartingScore.Get(level); }
void LevelManager::SetStartingScore(int level, int score) { kStartingScore.Set(level, score); }

int LevelManager::GetLives(int level) { return kLives.Get(level); }
void LevelManager::SetLives(int level, int lives) { kLives.Set(level, lives); }

int LevelManager::GetWeaponUpgradeScriptIndex(int level) { return kWeapon.Get(level); }
void LevelManager::SetWeaponUpgradeScriptIndex(int level, int index) { kWeapon.Set(level, index); }

int LevelManager::GetRearWeaponUpgradeScriptIndex(int level) { return kRearWeapon.Get(level); }
void LevelManager::SetRearWeaponUpgradeScriptIndex(int level, int index) {
  kRearWeapon.Set(level, index);
}

int LevelManager::GetSideWeaponUpgradeScriptIndex(int level) { return kSideWeapon.Get(level); }
void LevelManager::SetSideWeaponUpgradeScriptIndex(int level, int index) {
  kSideWeapon.Set(level, index);
}

int LevelManager::GetAccesoryWeaponUpgradeScriptIndex(int level) {
  return kAccessoryWeapon.Get(level);
}
void LevelManager::SetAccesoryWeaponUpgradeScriptIndex(int level, int index) {
  kAccessoryWeapon.Set(level, index);
}

// Goes past LevelValue because health is a float.
float LevelManager::GetHealth(int level) {
  return Preferences::GetFloat(LevelKey(level, kHealthSuffix), kFullHealth);
}
void LevelManager::SetHealth(int level, float health) {
  Preferences::SetFloat(LevelKey(level, kHealthSuffix), health);
}

int LevelManager::GetAvailableCoins() { return Preferences::GetInt(COINS_KEY); }
void LevelManager::SetAvailableCoins(int coins) { Preferences::SetInt(COINS_KEY, coins); }

void LevelManager::AddCoins(int coins) {
  Preferences::Change([=] { SetAvailableCoins(BoundedSum(GetAvailableCoins(), coins)); });
}

// Removing more than there is leaves 0, and the caller is not told: 20 coins less 30 are 0. The
// amount is widened before it is negated, since the smallest int has no positive counterpart.
void LevelManager::RemoveCoins(int coins) {
  Preferences::Change(
      [=] { SetAvailableCoins(BoundedSum(GetAvailableCoins(), -std::int64_t{coins})); });
}

// Reading also refreshes `isVibrationEnabled`. Vibration is on until something is stored, and then
// only a 1 means on.
bool LevelManager::GetEnableVibration() {
  isVibrationEnabled = Preferences::GetInt(kVibrationKey, 1) == 1;
  return isVibrationEnabled;
}

void LevelManager::SetEnableVibration(bool on) {
  isVibrationEnabled = on;
  Preferences::SetInt(kVibrationKey, on ? 1 : 0);
}

void LevelManager::SetBackgroundTextureIndex(std::string_view cardSet, int index) {
  backgroundTextureIndex = index;
  Preferences::SetInt(BackgroundKey(cardSet), index);
}

int LevelManager::GetCurrentBackgroundTextureIndex() {
  // The fallback is the index in use, so a card set with nothing stored keeps the background of
  // the one before it.
  backgroundTextureIndex = Preferences::GetInt(BackgroundKey(cardSetName), backgroundTextureIndex);
  return backgroundTextureIndex;
}

// Deletes every preference, coins and the vibration switch included, not just the levels' values.
// The copies held in memory, such as `backgroundTextureIndex`, stay as they are.
void LevelManager::ResetStats() { Preferences::DeleteAll(); }

int LevelManager::GetWorldNumber(int level) {
  // Dividing as doubles and rounding up puts a world's last level in that world. If a world had 10
  // levels, level 10 would be in world 1 and level 11 in world 2.
  return static_cast<int>(std::ceil(static_cast<double>(level) / numberOfLevelsPerWorld));
}

int LevelManager::GetZoneNumber(int level) {
  const int zone = level % numberOfLevelsPerWorld;
  // Zones count from 1, so a remainder of 0 means the world's last zone: with 10 levels to a
  // world, level 20 is zone 10 and level 21 is zone 1.
  return zone == 0 ? numberOfLevelsPerWorld : zone;
}

int LevelManager::GetLevelIndexInGameScene(int level) {
  // Counts from 0, unlike the zone: with 10 levels to a world, level 10 has index 9 and level 11
  // has index 0.
  return (level - 1) % numberOfLevelsPerWorld;
}

std::string LevelManager::GetGameSceneName(int level) { return fmt::format("Level{}", level); }

int LevelManager::GetLevelNumber(std::string_view levelName) {
  Log("GetLevelNumber of {}", levelName);
  for (int level = 1; level <= kLastNamedLevel; ++level) {
    // Compares text, not numbers: after the prefix "7" matches, while "07" and "28" end in -1.
    if (AfterPrefix(levelName) == std::to_string(level)) {
      Log("returning {}", level);
      return level;
    }
  }
  return -1;
}

// Parses the rest of the name instead of comparing it, so the limit of `kLastNamedLevel` does not
// apply. What does not parse gives -1.
int LevelManager::GetLevelNumberFromLevelName(std::string_view levelName) {
  return ParseInt(AfterPrefix(levelName)).value_or(-1);
}

}  // namespace game::core
