// The arcade: play until the balls run out.
//
// A miss costs a ball, a clear or a high goal earns one, and every tenth goal five. Goals in a row
// multiply the points. With each ball the next may come from further away, with fewer dots.
#pragma once

#include "engine/widgets/graphics.h"
#include "games/basketball/modes/controller_base.h"
#include "games/basketball/modes/mode_kit.h"

namespace game::basketball {

class ControllerArcade : public ControllerBase {
 public:
  /// Grows by `xpScoreStep` with each ball, and takes dots away.
  int xpLevel = 1;
  int xpScoreStep = 100;
  Handle<Text> bestScoreTxt;  ///< Optional.
  /// Fills up towards the next five balls.
  Handle<CanvasImage> superBallIcon;
  float superBallProgressIncement = 0.1f;

  /// Where balls are placed. Its middle sinks as its height grows, so the greatest height decides
  /// whether they stay above the floor.
  Handle<BoxCollider> spawnCollider;
  float spawnColliderMinLength = 15;
  float spawnColliderMaxLength = 35;
  float spawnColliderMinHeight = 1;
  float spawnColliderMaxHeight = 35;
  float spawnColliderOffsetLength = 2;

  void OnBegin() override;

  void ShowStartPanel() override;
  void HideStartPanel() override { BeginWith("BEGIN!"); }
  void toggleNoShowAgain() override;
  void OnBallThrown() override { UpdateBallsCount(); }
  void Goal(const Shot& shot) override;
  void Fail() override;
  void BallCompleted() override;
  void ShowEndLevelDialog() override;
  void AddScore(int points) override;
  void HitNewRecord() override;
  /// Ends the game when there is none left.
  void UpdateBallsCount() override;
  void UpdateAimDotsNum() override;
  void ResetData() override;

  Vec3 GetRandomPosInCollider() const { return RandomPointIn(*spawnCollider); }
  void UpdateSpawnCollider();

  static void Describe(Schema<ControllerArcade>& schema);

 private:
  void ZoomIn();
  void RewardStyle(const Shot& shot);
  /// Returns the pop-up's text.
  std::string GrowCombo(const Shot& shot);
  void AdvanceSuperBall();
  void ShowBestScore(int best);

  Handle<Text> bestScoreRich;
  BestResult best_{"arcadeBestScore"};
  int comboScore = 0;
  int comboGoals = 0;
  float superBallProgress = 0;
  float spawnColliderCurrentLength = 0;
  float spawnColliderCurrentHeight = 0;
};

}  // namespace game::basketball
