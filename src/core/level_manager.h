// The player's progress in every game, and a few switches that last for the run.
//
// Each call reads or writes the preferences there and then. `level` is a Mahjong board, a
// basketball zone or a level within its world. Times, scores, stars and counts never read below 0.
// Counts, coins and best results are changed in one step with the stored file, so that copies of
// the game running at once keep each other's.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/process_wide.h"
#include "engine/scene/component.h"

namespace game::core {

class LevelManager : public Component {
 public:
  /// The level or board that is being played.
  static inline int& levelNo = ProcessWide<int>(-1);
  static inline std::string& cardSetName = ProcessWide<std::string>();
  static inline bool& shouldDoRandomAlgorithm = ProcessWide<bool>(false);
  /// The vibration switch as last read or written.
  static inline bool& isVibrationEnabled = ProcessWide<bool>(true);

  /// Developers' switches; hidden gestures set the first two.
  static inline bool& DEBUG_MODE = ProcessWide<bool>(false);
  static inline bool& isCheatMode = ProcessWide<bool>(false);
  static constexpr bool CHEAT_ENABLED = false;

  /// Frames a second: on the in-game screen, during a deal, and after one.
  static constexpr int targetFrameRate = 30;
  static constexpr int QUICKJOB_FRAME_RATE = 100;
  static constexpr int FRAME_RATE = 25;

  static constexpr bool STATE_TILE_USE_SHADE = false;
  static constexpr std::string_view STATE_TILE_CUBE_NAME{};

  static constexpr int numberOfLevels = 60;
  static constexpr int numberOfLevelsPerWorld = 10;
  static constexpr std::string_view COINS_KEY = "coins";
  /// The coins that unlock level n, at index n - 1.
  static constexpr std::array levelCoinsRequirement = {0,  5,  10, 10, 20, 20, 25, 25, 25,
                                                       25, 25, 25, 25, 25, 25, 25, 25, 25,
                                                       30, 30, 30, 30, 40, 40, 40, 40, 40};
  /// What a level's name starts with.
  static constexpr std::string_view prefix = "level-";

  void OnCreated() override { GetEnableVibration(); }

  // Unlocking and beating

  enum class LockState { Locked = 0, Unlocked = 1, NewlyUnlocked = 2 };

  /// What is stored for the level.
  static LockState GetLockState(int level);
  static void SetUnlocked(int level);
  static void SetNewlyUnlocked(int level);
  /// Every level may be played, whatever is stored.
  static bool IsUnlocked(int /*level*/) { return true; }
  static bool IsPreviousLevelUnlocked(int level);
  /// 0 when there is none.
  static int GetLastUnlockedLevelNumber();
  /// -1 when there is none.
  static int GetLastNewlyUnlockedLevelNumber();
  static void SetBeaten(int level);
  static bool IsBeaten(int level);
  static bool IsPreviousLevelBeaten(int level);
  static int GetLastPlayedLevelNumber();
  static void SetLastPlayedLevelNumber(int level);

  // Results

  /// 0 while there is none.
  static int GetBestTimeMiliseconds(int level);
  static void SaveIfBestTimeMiliseconds(int level, int timeMs);
  static int GetBestScore(int level);
  static bool IsHighScore(int level, int score);
  static void SaveIfBestScore(int level, int score);
  static int GetBestPercentile(int level);
  static void SaveIfHighPercentile(int level, int percentile);
  /// There is one such record, whatever the level.
  static void SaveTotalScoreIfHighScore(int level, int score);
  static int GetTotalHighScore();
  /// The sum of the best scores of levels 1 to 99.
  static int GetTotalScore();
  /// The same for the levels before the last unlocked one, whatever `level` is.
  static int GetScoreUpToLevel(int level);

  static void AddWinningGame(int level);
  static void AddLosingGame(int level);
  static int GetNumberOfWins(int level);
  static int GetNumberOfLoses(int level);
  static int GetNumberOfGamesPlayed(int level);
  /// The fraction of games won; 0 before the first.
  static float GetWinningLosingRatio(int level);

  static int GetNumberOfStars(int level);
  static void SetNumberOfStars(int level, int stars);
  /// Stores the stars when they are more than those stored: a replay keeps the most earned.
  static void SaveIfMoreStars(int level, int stars);
  static int CountNumberOfStarsFromScore(int level, int score);

  // Plain values of a level

  static int GetNumberOfBallsThrown(int level);
  static void SetNumberOfBallsThrown(int level, int balls);
  static int GetNumberOfBallsGoaled(int level);
  static void SetNumberOfBallsGoaled(int level, int balls);
  static int GetAccuracyPercentage(int level);
  static void SetAccuracyPercentage(int level, int percent);
  static int GetStartingScore(int level);
  static void SetStartingScore(int level, int score);
  static int GetLives(int level);
  static void SetLives(int level, int lives);
  static float GetHealth(int level);
  static void SetHealth(int level, float health);
  static int GetWeaponUpgradeScriptIndex(int level);
  static void SetWeaponUpgradeScriptIndex(int level, int index);
  static int GetRearWeaponUpgradeScriptIndex(int level);
  static void SetRearWeaponUpgradeScriptIndex(int level, int index);
  static int GetSideWeaponUpgradeScriptIndex(int level);
  static void SetSideWeaponUpgradeScriptIndex(int level, int index);
  static int GetAccesoryWeaponUpgradeScriptIndex(int level);
  static void SetAccesoryWeaponUpgradeScriptIndex(int level, int index);

  // Coins. Adding and removing keep the balance between 0 and the largest int.

  static int GetAvailableCoins();
  static void SetAvailableCoins(int coins);
  static void AddCoins(int coins);
  static void RemoveCoins(int coins);

  // Settings

  static bool GetEnableVibration();
  static void SetEnableVibration(bool on);
  static void SetBackgroundTextureIndex(std::string_view cardSet, int index);
  /// The index stored for `cardSetName`, or else the last one seen; -1 before any.
  static int GetCurrentBackgroundTextureIndex();

  /// Deletes every preference, not only the progress.
  static void ResetStats();

  // Names and numbers

  /// Levels 1 to 10 are zones 1 to 10 of world 1, and so on.
  static int GetWorldNumber(int level);
  static int GetZoneNumber(int level);
  static int GetLevelIndexInGameScene(int level);
  static std::string GetGameSceneName(int level);
  /// The number of one of the levels "level-1" to "level-27"; -1 for any other.
  static int GetLevelNumber(std::string_view levelName);
  /// The number that follows the prefix; -1 when there is none.
  static int GetLevelNumberFromLevelName(std::string_view levelName);
};

}  // namespace game::core
