// ControllerBase: what the arcade and the zones share, the two modes that count balls and end in a
// dialog.
//
// A mode hears how each ball ended, places the next one or ends the game, and shows its dialog at
// the bus's GameOverWin, which is raised for lost games too.
#pragma once

#include <string>

#include "games/basketball/basketball_screen_controller.h"
#include "games/basketball/dressing/popups.h"
#include "games/basketball/dressing/transformer.h"
#include "games/basketball/shooter.h"

namespace game::basketball {

class ControllerBase : public Component {
 public:
  Handle<Object> startPanel;
  float highAltitudeY = 10;
  const AudioClip* gameOverSound = nullptr;
  int startBallsCount = 10;
  int currentBallsCount = 0;
  /// Optional, besides the top bar's own texts.
  Handle<Text> ballsCountTxt;
  Handle<Text> scoreTxt;
  /// That of "BallStat/BallIcon" unless set.
  Handle<Transformer> ballIcon;

  void OnCreated() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnBegin() override { ResetData(); }
  void OnRemoved() override;

  virtual void ShowStartPanel() {}
  virtual void HideStartPanel() { BeginWith("Begin!"); }
  virtual void toggleNoShowAgain() {}

  virtual void OnBallThrown() { --currentBallsCount; }
  virtual void Goal(const Shot& /*shot*/) { BallCompleted(); }
  virtual void Fail() { BallCompleted(); }
  virtual void BallCompleted() {}

  virtual void GameOverWin() { ShowEndLevelDialog(); }
  virtual void ShowEndLevelDialog() {}

  virtual void AddScore(int /*points*/) {}
  virtual void HitNewRecord() {}
  virtual void UpdateBallsCount() {}
  virtual void UpdateAimDotsNum() {}
  virtual void ResetData() {}

  static void Describe(Schema<ControllerBase>& schema);

 protected:
  /// Shows the start panel, or else starts at once.
  void OfferStartPanel(bool shouldShow);
  /// Takes the start panel away, and brings the top bar and a wave message.
  void BeginWith(std::string_view message);
  /// One more ball, with its reason as a wave message.
  void EarnBall(std::string_view reason);
  float swollenIconScale() const;
  void ShowBallsCount();
  void ShowScore();
  void PulseScore();
  void TakeScreenShot();
  /// Ends the text with the game's link and hands it to the dialog.
  void Share(std::string_view boast);

  int score = 0;
  Handle<Text> ballsCountRich;
  Handle<Text> scoreRich;
  Handle<Shooter> shooter;
  Handle<PopupController> popupController;
  Handle<BasketballScreenController> basketballScreenController;
  Handle<ui::EndLevelDialogController> endLevelDialogController;
};

}  // namespace game::basketball
