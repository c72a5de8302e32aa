// Distance: every goal moves the player further back, and every miss one step in. At 0 it is over.
#pragma once

#include "games/basketball/basketball_screen_controller.h"
#include "games/basketball/modes/mode_kit.h"
#include "games/basketball/shooter.h"

namespace game::basketball {

class ControllerDistance : public Component {
 public:
  Handle<Object> startPanel;
  int startDistance = 1;
  /// What a goal adds; doubled for a clear one, and again for a floored or a high one.
  int distanceStep = 1;
  Handle<Text> distanceTxt;
  Handle<Text> bestDistanceTxt;
  Handle<Text> plusDistanceTxt;
  Handle<Text> resultTxt;  ///< Optional: the furthest of this game, on the closing panel.
  bool debugAim = false;

  void OnCreated() override { Shooter::aimDotsNum = kLongAimDots; }
  void OnActivated() override;
  void OnDeactivated() override;
  void OnBegin() override;

  void ShowStartPanel();
  void HideStartPanel() { startPanel->SetActive(false); }
  void toggleNoShowAgain();
  void Goal(const Shot& shot);
  void Fail() { UpdateDistance(-distanceStep); }

  static void Describe(Schema<ControllerDistance>& schema);

 private:
  static BasketballScreenController& screen() { return *BasketballScreenController::data; }

  void ResetData();
  void UpdateDistance(int deltaDistance);
  void PlaceNextBall(float x);
  void ShowDistance();
  void ShowRecord(int record);
  void HitNewRecord();
  void UpdateAimDotsNum();

  Handle<Shooter> shooter;
  BestResult best_{"distanceBestScore"};
  int distance = 0;
  int furthest_ = 0;
};

}  // namespace game::basketball
