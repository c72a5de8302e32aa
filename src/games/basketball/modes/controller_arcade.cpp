/*
 * Scores the arcade game and sets up each next ball. The events that the base class subscribes to
 * lead to Goal or Fail, which settle balls and combo and then meet in BallCompleted. That raises
 * the difficulty, refreshes the displays, draws a position from the resized spawn box and has the
 * shooter spawn there. UpdateBallsCount ends the game once the count is down to zero, so changes
 * to the count have to come before it.
 */
#include "games/basketball/modes/controller_arcade.h"

#include <algorithm>

#include "core/game_event_manager.h"
#include "core/level_manager.h"
#include "core/sound_fx_manager.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "games/basketball/adaptive_camera.h"

namespace game::basketball {
namespace {

constexpr std::string_view kHideHelpKey = "arcadeHideHelp";

constexpr int kUnitsPerPoint = 3;
constexpr int kSuperBalls = 5;
constexpr int kSuperBallPulses = 3;

// Each goal lets the camera come closer, until a high score fixes how close.
constexpr float kZoomPerGoal = 0.25f;
constexpr float kClosestSize = 4;
constexpr int kHighScore = 300;
constexpr float kHighScoreSize = 5.5f;

// The spawn area, in units.
constexpr float kSpawnTopY = 5.8f;
constexpr float kHeightPerBall = 0.3f;
constexpr float kLengthPerBall = 0.5f;
constexpr float kLengthPerMiss = 1;

constexpr int kDotsWithoutXp = 35;
constexpr int kXpPerDot = 60;
constexpr int kFewestDots = 8;
constexpr int kMostDots = 30;

}  // namespace

void ControllerArcade::OnBegin() {
  bestScoreRich = Find<Text>("ScoreStat/BestScoreText");
  scoreRich = Find<Text>("ScoreStat/Text");
  SetText(Find<Text>("LevelText"), "");
  SetActiveIfPresent(Find("GoalStat"), false);
  ResetData();
  // Drawn after ResetData, which gives the spawn box its first size.
  shooter->newBallPosition = GetRandomPosInCollider();
  basketballScreenController->AfterControllerBaseStarted();
}

void ControllerArcade::ResetData() {
  Ball::highAltitudeY = highAltitudeY;
  score = 0;
  xpLevel = 1;
  // Has to be above 0, or UpdateBallsCount below ends the game right away.
  currentBallsCount = startBallsCount;
  superBallIcon->fillAmount = 0;
  spawnColliderCurrentLength = spawnColliderMinLength;
  spawnColliderCurrentHeight = spawnColliderMinHeight;
  UpdateBallsCount();
  UpdateSpawnCollider();
  UpdateAimDotsNum();
  ShowScore();
  best_.Load();
  ShowBestScore(best_.lastRecord());
}

void ControllerArcade::ShowStartPanel() { OfferStartPanel(Preferences::GetInt(kHideHelpKey) == 0); }

void ControllerArcade::toggleNoShowAgain() { FlipPreference(kHideHelpKey); }

// A goal costs no ball. The order matters: ZoomIn sees the score from before this goal, GrowCombo
// sets the factors that AddScore multiplies, and balls earned on the way are counted before
// BallCompleted checks for the end.
void ControllerArcade::Goal(const Shot& shot) {
  ZoomIn();
  RewardStyle(shot);
  const std::string popup = GrowCombo(shot);
  AdvanceSuperBall();
  popupController->ShowPlusScore(popup);
  PulseScore();
  // Both factors grow along a run. Without bonuses, a first goal from 12 units scores 4 x 1; a
  // second from 15 raises comboScore to 9 and scores 9 x 2, for 22 in all.
  AddScore(comboScore * comboGoals);
  if (comboGoals > 1) {
    // Played before BallCompleted has the shooter spawn the next ball. The second goal in a row
    // passes 1.
    if (shooter->currentBall) shooter->currentBall->PlayInARowSound(comboGoals - 1);
    popupController->ShowInARow(comboGoals);
  }
  BallCompleted();
}

void ControllerArcade::ZoomIn() {
  AdaptiveCamera* camera = Find<AdaptiveCamera>();
  if (!camera) return;
  if (camera->minCameraSize > kClosestSize) camera->minCameraSize -= kZoomPerGoal;
  // Overrides the steps above: past 300 points the size is 5.5, even if goals had already brought
  // it down to 4.
  if (score > kHighScore) camera->minCameraSize = kHighScoreSize;
}

void ControllerArcade::RewardStyle(const Shot& shot) {
  const BasketballScreenController& screen = *basketballScreenController;
  // A plain goal earns no ball. One that is both special and clear is rewarded as special, and
  // with one ball only.
  if (!shot.special && !shot.clear) return core::PlaySound(screen.goalSound);
  EarnBall(shot.special ? "High Altitude Shot!" : "Clear Shot!");
  popupController->ShowPlusBall();
  core::PlaySound(shot.special ? screen.goalClearSpecialSound : screen.goalClearSound);
}

std::string ControllerArcade::GrowCombo(const Shot& shot) {
  ++comboGoals;
  Log("distance={}", shot.distance);
  // Whole points for each 3 units, added to what the run has gathered. The minimum of 1 matters
  // for a first goal from under 3 units, which would otherwise be worth nothing.
  comboScore = std::max(comboScore + static_cast<int>(shot.distance) / kUnitsPerPoint, 1);
  std::string popup = comboGoals > 1
                          ? fmt::format("{} x {} PTS", comboScore, comboGoals)
                          : fmt::format("{} PT{}", comboScore, comboScore > 1 ? "S" : "");
  // Added after the pop-up's number is written, but before Goal multiplies. The bonus therefore
  // counts for this goal and stays in the base of the next one.
  comboScore += AddShotBonuses(shot, popup);
  return popup;
}

void ControllerArcade::AdvanceSuperBall() {
  // Misses leave the progress alone, so the goals need not be in a row. At 0.1 a goal the tenth
  // fills it, and any excess is dropped.
  superBallProgress += superBallProgressIncement;
  if (superBallProgress < 1) return;
  superBallProgress = 0;
  currentBallsCount += kSuperBalls;
  basketballScreenController->ShowMessage("5 EXTRA BALLS!");
  core::PlaySound(basketballScreenController->bonusOpenSound);
  Pulse(superBallIcon, swollenIconScale(), kSuperBallPulses);
}

void ControllerArcade::Fail() {
  --currentBallsCount;
  // BallCompleted adds half a unit again, so a miss shortens the box by half a unit on balance: 20
  // becomes 19 and then 19.5. At the minimum of 15 it still grows to 15.5.
  spawnColliderCurrentLength =
      std::max(spawnColliderCurrentLength - kLengthPerMiss, spawnColliderMinLength);
  comboScore = comboGoals = 0;
  BallCompleted();
}

void ControllerArcade::BallCompleted() {
  xpLevel += xpScoreStep;
  // Grows after goals and misses alike, with no limit here; UpdateSpawnCollider clamps the height
  // that it uses.
  spawnColliderCurrentHeight += kHeightPerBall;
  spawnColliderCurrentLength =
      std::min(spawnColliderCurrentLength + kLengthPerBall, spawnColliderMaxLength);
  superBallIcon->fillAmount = superBallProgress;
  UpdateBallsCount();
  UpdateAimDotsNum();
  UpdateSpawnCollider();
  // Needs the box that the line above has just resized, and has to be set before the spawn.
  shooter->newBallPosition = GetRandomPosInCollider();
  shooter->spawnBall(true);
}

void ControllerArcade::UpdateBallsCount() {
  ShowBallsCount();
  if (currentBallsCount > 0) return;
  basketballScreenController->Complete();
  core::GameEventManager::TriggerGameOverWin();
}

void ControllerArcade::UpdateAimDotsNum() {
  // With the default step of 100, the dots stay at 30 for the first three balls, drop to 29 after
  // the fourth and reach 8 after the seventeenth.
  Shooter::aimDotsNum = std::clamp(kDotsWithoutXp - xpLevel / kXpPerDot, kFewestDots, kMostDots);
}

void ControllerArcade::UpdateSpawnCollider() {
  const float length =
      std::clamp(spawnColliderCurrentLength, spawnColliderMinLength, spawnColliderMaxLength);
  const float height =
      std::clamp(spawnColliderCurrentHeight, spawnColliderMinHeight, spawnColliderMaxHeight);
  // Adding half the length keeps the near edge in place: in an unscaled box at the default offset,
  // a length of 15 spans 2 to 17 and one of 35 spans 2 to 37. The lower edge lies at 5.8 - 1.5 x
  // height, so a height of 3 puts it at 1.3.
  spawnCollider->object().SetPosition(
      {length / 2 + spawnColliderOffsetLength, kSpawnTopY - height, 0});
  spawnCollider->size = {length, height, spawnCollider->size.z};
}

void ControllerArcade::AddScore(int points) {
  score += points;
  ShowScore();
  const BestResult::Outcome outcome = best_.Submit(score);
  // Once the record is passed, the label follows the score, while the celebration is kept for the
  // first time.
  if (outcome != BestResult::Outcome::NotBeaten) ShowBestScore(score);
  if (outcome == BestResult::Outcome::FirstBeaten) HitNewRecord();
}

void ControllerArcade::ShowBestScore(int best) {
  SetText(bestScoreTxt, fmt::format("BEST SCORE - {}", best));
  SetText(bestScoreRich, fmt::format("BEST: {}", best));
}

void ControllerArcade::HitNewRecord() {
  Highlight(bestScoreTxt);
  Highlight(bestScoreRich);
  basketballScreenController->ShowMessage("NEW HIGH SCORE");
  core::PlaySound(basketballScreenController->newRecordSound);
}

void ControllerArcade::ShowEndLevelDialog() {
  // Taken before the dialog opens, so that the dialog is not in the picture.
  TakeScreenShot();
  core::PlaySound(gameOverSound);
  Share(fmt::format("I scored {} in this basketball game.", score));
  core::LevelManager::SaveTotalScoreIfHighScore(0, score);
  endLevelDialogController->Show(true, false);
  endLevelDialogController->StartCounting(score, best_.lastRecord(), 0, 0, {});
}

void ControllerArcade::Describe(Schema<ControllerArcade>& schema) {
  using Arcade = ControllerArcade;
  schema.Base<ControllerBase>()
      .Field("xpScoreStep", &Arcade::xpScoreStep)
      .Field("bestScoreTxt", &Arcade::bestScoreTxt)
      .Field("superBallIcon", &Arcade::superBallIcon)
      .Field("superBallProgressIncement", &Arcade::superBallProgressIncement)
      .Field("spawnCollider", &Arcade::spawnCollider)
      .Field("spawnColliderMinLength", &Arcade::spawnColliderMinLength)
      .Field("spawnColliderMaxLength", &Arcade::spawnColliderMaxLength)
      .Field("spawnColliderMinHeight", &Arcade::spawnColliderMinHeight)
      .Field("spawnColliderMaxHeight", &Arcade::spawnColliderMaxHeight)
      .Field("spawnColliderOffsetLength", &Arcade::spawnColliderOffsetLength);
}

}  // namespace game::basketball
