// The zones: sixty levels, in each of which a goal has to be scored from every spot in turn.
//
// `LevelManager::levelNo` says which. There is a ball for each spot and a few to spare; every throw
// costs one, and a clear or a high goal gives one back.
#pragma once

#include <string>
#include <vector>

#include "games/basketball/modes/controller_base.h"
#include "games/basketball/modes/zone_data.h"
#include "ui/bars/slider_bar.h"

namespace game::basketball {

/// How a zone was won.
struct ZoneResult {
  bool didClearShot = false;
  bool didHighShot = false;
  bool hasBallRemaining = false;
  bool hasMissed = false;

  /// The reason for each star that it earns: one to three.
  std::vector<std::string> Stars() const;
};

class ControllerZone : public ControllerBase {
 public:
  const AudioClip* goalsCompletedSound = nullptr;
  const AudioClip* gameOverWinSound = nullptr;
  /// The level of a scene that is opened directly and has no zone to name one.
  int debugZoneNumber = 3;

  Handle<ZoneData> zoneData;
  int numberOfGoalsCompleted = 0;

  void OnCreated() override;
  void OnBegin() override;
  void OnFrame() override;

  void ShowStartPanel() override;
  void HideStartPanel() override;
  void toggleNoShowAgain() override;
  void OnBallThrown() override;
  void Goal(const Shot& shot) override;
  void Fail() override;
  void BallCompleted() override;
  /// Also stores the level's records.
  void ShowEndLevelDialog() override;
  void UpdateBallsCount() override;
  void UpdateAimDotsNum() override { Shooter::aimDotsNum = zoneData->aimDotsNum; }
  /// Sets up the zone of the present level. Without one, it logs an error and leaves for the title.
  void ResetData() override;

  void SpawnBall(bool shouldSpawnOnNextUpdate);
  void StartNextZone();
  void InvokeEndGameWin();
  void UpdateGoalCountText();

  static void Describe(Schema<ControllerZone>& schema);

 private:
  int spotsLeft() const { return zoneData->GetNumberOfItems() - numberOfGoalsCompleted; }
  void AimCamera();
  void SetUpCan();
  void Celebrate();
  void StoreAccuracy();
  void ShowWin();
  void ShowLoss();

  Handle<ZonePackData> zonePackData;
  Handle<AdaptiveCamera> mainCamera_;
  Handle<Text> goalCountRich;
  Handle<ui::SliderBar> goalSlider;
  /// The balls that have ended in this attempt.
  int numberOfBallsThrown = 0;
  ZoneResult result_;
  bool isFirstLevelEntered = true;
};

}  // namespace game::basketball
