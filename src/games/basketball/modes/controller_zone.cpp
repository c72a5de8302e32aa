/*
 * Plays one zone at a time, from its setup to the dialog that closes it. ResetData loads the zone
 * for LevelManager::levelNo and sets the counters, and each ball that ends passes through Goal or
 * Fail into BallCompleted, which celebrates, ends the game or spawns the next ball. The number of
 * goals doubles as the index of the present spot, so a miss repeats the spot. Wins and losses both
 * raise the same event, and ShowEndLevelDialog tells them apart by the spots left. Most methods
 * use zoneData unchecked and may run only after ResetData has found a zone.
 */
#include "games/basketball/modes/controller_zone.h"

#include <algorithm>

#include "core/game_event_manager.h"
#include "core/level_manager.h"
#include "core/scene_hand_over.h"
#include "core/sound_fx_manager.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "games/basketball/adaptive_camera.h"
#include "games/basketball/modes/mode_kit.h"

namespace game::basketball {
namespace {

using core::LevelManager;

constexpr std::string_view kHideHelpKey = "zoneHideHelp";
constexpr std::string_view kZonePrefix = "Zone";
constexpr int kLastLevelWithHelp = 5;
constexpr float kCelebrationSeconds = 2;
constexpr std::size_t kMostStars = 3;

/// The dialog tells a loss by a score below its minimum.
constexpr int kLostScore = -1;
constexpr int kLostMinimumScore = 2000;

}  // namespace

// Without a miss the result is two or three stars, with one it is one or two. A flawless win with
// a clear and a high shot gives "Level Completed", "Did Clear Shot" and "No Misses", since the
// list is cut to two before the last is added. With a miss, one reason is taken off the end and at
// most two are kept: a win with just a ball remaining earns one star, and with a clear shot
// besides, two.
std::vector<std::string> ZoneResult::Stars() const {
  std::vector<std::string> reasons{"Level Completed"};
  if (didClearShot) reasons.push_back("Did Clear Shot");
  if (didHighShot) reasons.push_back("Did High Shot");
  if (hasBallRemaining) reasons.push_back("Has Ball Remaining");

  if (hasMissed) {
    reasons.resize(std::clamp<std::size_t>(reasons.size() - 1, 1, kMostStars - 1));
  } else {
    reasons.resize(std::min(reasons.size(), kMostStars - 1));
    reasons.push_back("No Misses");
  }
  return reasons;
}

void ControllerZone::OnCreated() {
  ControllerBase::OnCreated();
  // A negative level means that none has been chosen. It is then read from the name of the zone in
  // the scene, so "Zone12" gives 12, and debugZoneNumber stands in when no number can be read.
  if (LevelManager::levelNo < 0) {
    const ZoneData* zone = Find<ZoneData>();
    const bool isNumbered = zone && zone->name().starts_with(kZonePrefix);
    LevelManager::levelNo = ParseInt(isNumbered ? zone->name().substr(kZonePrefix.size()) : "")
                                .value_or(debugZoneNumber);
  }
  zonePackData = Find<ZonePackData>();
}

void ControllerZone::OnBegin() {
  mainCamera_ = Find<AdaptiveCamera>("ZoneMainCamera");
  goalSlider = Find<ui::SliderBar>("GoalStat/Slider");
  goalCountRich = Find<Text>("GoalStat/Text");
  SetActiveIfPresent(Find("ScoreStat"), false);
  SetActiveIfPresent(Find("SuperBall"), false);
  ResetData();
  // ResetData has already asked for the title scene here, and SpawnBall would need a zone.
  if (!zoneData) return;
  SpawnBall(true);
  basketballScreenController->AfterControllerBaseStarted();
}

void ControllerZone::OnFrame() {
  Ball* ball = shooter->currentBall;
  // The mark is kept when the ball comes down again, so it is enough to have been above the line
  // in one frame.
  if (ball && ball->isThrown && ball->object().position().y > highAltitudeY) ball->isSpecial = true;
}

void ControllerZone::ResetData() {
  const int level = LevelManager::levelNo;
  zoneData =
      zonePackData ? zonePackData->ActivatZone(LevelManager::GetZoneNumber(level), true) : nullptr;
  if (!zoneData) {
    LogError("there is no zone for level {}", level);
    return core::HandOverTo("TitleScene");
  }
  SetText(Find<Text>("LevelText"), fmt::format("LEVEL {}", level));
  // Five spots and three extra balls make eight balls to start with.
  currentBallsCount = startBallsCount = zoneData->GetNumberOfItems() + zoneData->numberOfExtraBalls;
  score = numberOfBallsThrown = numberOfGoalsCompleted = 0;
  result_ = {};
  Ball::highAltitudeY = highAltitudeY = zonePackData->highAltitudeY;
  shooter->newBallPosition = zoneData->ActivatItem(0, true)->position();

  AimCamera();
  SetUpCan();
  UpdateBallsCount();
  UpdateAimDotsNum();
  UpdateGoalCountText();
  ShowScore();
}

void ControllerZone::AimCamera() {
  // A zone without a pivot or a camera keeps whatever the previous zone had set.
  if (zoneData->zonePivot) mainCamera_->leftSidePivot = zoneData->zonePivot;
  if (!zoneData->zoneCamera) return;

  const Object& view = zoneData->zoneCamera->object();
  mainCamera_->minCameraSize = view.Get<AdaptiveCamera>()->minCameraSize;
  mainCamera_->maxCameraSize = view.Get<AdaptiveCamera>()->maxCameraSize;
  mainCamera_->targetEulerAngles = view.eulerAngles();
  mainCamera_->targetPosition = view.position();
  // The exchange returns the old flag and clears it, so the first zone with a camera is shown at
  // once and later ones are reached by a movement.
  if (std::exchange(isFirstLevelEntered, false)) return mainCamera_->JumpToTarget();
  mainCamera_->RotateToTargetAngle();
  mainCamera_->MoveToTargetPosition();
}

void ControllerZone::SetUpCan() {
  const Object* can = FindWithTag("RotatingCan");
  GoalTubeRotationScript* swing = can ? can->Get<GoalTubeRotationScript>() : nullptr;
  if (!swing) return;
  // The zone's own script serves as a set of values for the can that stands in the scene. It is
  // disabled so that it does not run itself, and a zone without one stops the can.
  GoalTubeRotationScript* wanted = zoneData->object().Get<GoalTubeRotationScript>();
  if (!wanted) {
    swing->speed = {};
    return;
  }
  wanted->SetEnabled(false);
  swing->speed = wanted->speed;
  swing->numOfSteps = wanted->numOfSteps;
  // Or the swing would be lopsided by however far the last zone's had got.
  swing->currentStepNumber = wanted->numOfSteps / 2;
  swing->rotation = wanted->rotation;
  swing->RotateToInitialRotation();
}

void ControllerZone::SpawnBall(bool shouldSpawnOnNextUpdate) {
  // Needs at least one spot left, or the index would lie past the last item. BallCompleted checks
  // this before it calls.
  shooter->newBallPosition = zoneData->ActivatItem(numberOfGoalsCompleted, true)->position();
  shooter->spawnBall(shouldSpawnOnNextUpdate);
}

void ControllerZone::StartNextZone() {
  // The level number has to be set before this call, as ResetData reads the zone from it.
  ResetData();
  if (zoneData) basketballScreenController->StartPlay();
}

void ControllerZone::ShowStartPanel() {
  OfferStartPanel(Preferences::GetInt(kHideHelpKey) == 0 &&
                  LevelManager::levelNo <= kLastLevelWithHelp);
}

void ControllerZone::HideStartPanel() {
  BeginWith(fmt::format("Hit {} goals", zoneData->GetNumberOfItems()));
}

void ControllerZone::toggleNoShowAgain() { FlipPreference(kHideHelpKey); }

void ControllerZone::OnBallThrown() {
  ControllerBase::OnBallThrown();
  UpdateBallsCount();
}

void ControllerZone::Goal(const Shot& shot) {
  const BasketballScreenController& screen = *basketballScreenController;
  ++numberOfBallsThrown;
  // Raised before anything below asks spotsLeft, which must already leave this goal out.
  ++numberOfGoalsCompleted;

  // A clear shot earns a ball only where the pack allows it. A goal that is both high and clear
  // can earn two, and then plays just the special sound. The balls are added before BallCompleted,
  // so a rewarded goal with the last ball keeps the game going.
  const bool isRewardedClear = shot.clear && zonePackData->isClearBonusEnabled;
  if (shot.special) {
    result_.didHighShot = true;
    EarnBall("High Altitude Shot!");
    core::PlaySound(screen.goalClearSpecialSound);
  }
  if (isRewardedClear) {
    result_.didClearShot = true;
    EarnBall("Clear Shot!");
    if (!shot.special) core::PlaySound(screen.goalClearSound);
  }
  if (!shot.clear) core::PlaySound(screen.goalSound);
  if ((shot.special || isRewardedClear) && spotsLeft() > 0) popupController->ShowPlusBall();
  PulseScore();
  BallCompleted();
}

void ControllerZone::Fail() {
  ++numberOfBallsThrown;
  result_.hasMissed = true;
  // In debug mode a miss counts as a goal too, which lets a level be passed without scoring.
  if (LevelManager::DEBUG_MODE) ++numberOfGoalsCompleted;
  BallCompleted();
}

void ControllerZone::BallCompleted() {
  Log("BallCompleted");
  UpdateBallsCount();
  UpdateGoalCountText();
  // Winning is tested first: the last ball may fill the last spot, and that is a win although no
  // balls are left.
  if (spotsLeft() == 0) {
    Celebrate();
  } else if (currentBallsCount <= 0) {
    core::GameEventManager::TriggerGameOverWin();
  } else {
    mainCamera_->cameraDeltaMoveOffset = mainCamera_->defaultCameraDeltaMoveOffset;
    UpdateAimDotsNum();
    SpawnBall(true);
  }
}

void ControllerZone::Celebrate() {
  TakeScreenShot();
  core::PlaySound(gameOverWinSound);
  basketballScreenController->ShowMessage("Great!!!");
  core::PlaySound(goalsCompletedSound);
  basketballScreenController->Complete();
  // The dialog waits for the event that InvokeEndGameWin raises, so the message has two seconds on
  // screen. A loss raises the event directly.
  CallAfter(kCelebrationSeconds, &ControllerZone::InvokeEndGameWin);
}

void ControllerZone::InvokeEndGameWin() {
  basketballScreenController->Complete();
  core::GameEventManager::TriggerGameOverWin();
}

void ControllerZone::UpdateBallsCount() {
  if (currentBallsCount >= 0) ShowBallsCount();
}

void ControllerZone::UpdateGoalCountText() {
  const int spots = zoneData->GetNumberOfItems();
  if (goalSlider) {
    goalSlider->SetMaxValue(spots);
    goalSlider->SetValue(numberOfGoalsCompleted);
  }
  SetText(goalCountRich, fmt::format("{}/{}", numberOfGoalsCompleted, spots));
}

void ControllerZone::ShowEndLevelDialog() {
  // Stored before the branch, so that lost attempts count towards the accuracy as well.
  StoreAccuracy();
  endLevelDialogController->Show(true, false);
  spotsLeft() == 0 ? ShowWin() : ShowLoss();
}

void ControllerZone::StoreAccuracy() {
  // Other copies of the game may add their balls at the same time.
  Preferences::Change([level = LevelManager::levelNo, thrownNow = numberOfBallsThrown,
                       goalsNow = numberOfGoalsCompleted] {
    // The stored totals are read inside the change and only this attempt's numbers are carried in.
    // Totals read beforehand could overwrite what another copy had added.
    const int thrown = LevelManager::GetNumberOfBallsThrown(level) + thrownNow;
    const int goals = LevelManager::GetNumberOfBallsGoaled(level) + goalsNow;
    LevelManager::SetNumberOfBallsThrown(level, thrown);
    LevelManager::SetNumberOfBallsGoaled(level, goals);
    // Adding thrown - 1 rounds up in whole numbers: 2 goals from 3 balls give 202 / 3, so 67,
    // while 4 from 8 stay at 50. With no balls thrown the division is skipped and the result is 0.
    const int percentRoundedUp = thrown > 0 ? (goals * 100 + thrown - 1) / thrown : 0;
    LevelManager::SetAccuracyPercentage(level, std::min(percentRoundedUp, 100));
  });
}

void ControllerZone::ShowWin() {
  const int level = LevelManager::levelNo;
  // Has to be set before Stars, which reads it; the other marks were gathered as the balls ended.
  result_.hasBallRemaining = currentBallsCount > 0;
  const std::vector<std::string> reasons = result_.Stars();
  const int stars = static_cast<int>(reasons.size());
  Share(fmt::format("I completed level {} and got {} star{}.", level, stars, stars > 1 ? "s" : ""));
  endLevelDialogController->StartCounting(0, 0, 0, stars, reasons);

  LevelManager::AddWinningGame(level);
  LevelManager::SetBeaten(level);
  LevelManager::SetLastPlayedLevelNumber(level);
  LevelManager::SaveIfMoreStars(level, stars);
}

void ControllerZone::ShowLoss() {
  core::PlaySound(gameOverSound);
  endLevelDialogController->loseLevelMessage =
      spotsLeft() > 1 ? fmt::format("RAN OUT OF BALLS.\nYOU NEED {} MORE GOALS.", spotsLeft())
                      : fmt::format("MISSED {} GOAL.", spotsLeft());
  LevelManager::AddLosingGame(LevelManager::levelNo);
  endLevelDialogController->minimumScoreToContinue = kLostMinimumScore;
  endLevelDialogController->StartCounting(kLostScore, 0, 0, 0, {});
}

void ControllerZone::Describe(Schema<ControllerZone>& schema) {
  schema.Base<ControllerBase>()
      .Field("goalsCompletedSound", &ControllerZone::goalsCompletedSound)
      .Field("gameOverWinSound", &ControllerZone::gameOverWinSound)
      .Field("debugZoneNumber", &ControllerZone::debugZoneNumber);
}

}  // namespace game::basketball
