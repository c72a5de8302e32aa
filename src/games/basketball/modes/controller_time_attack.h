// Time attack: as many balls as the player can throw while a bar drains. Goals refill it.
//
// Goals in a row lengthen the aiming line, and clear ones enlarge the ring, each for a few throws.
// The game ends once the bar is empty and no ball is in hand or in flight.
#pragma once

#include "engine/widgets/widget.h"
#include "games/basketball/basketball_screen_controller.h"
#include "games/basketball/dressing/transformer.h"
#include "games/basketball/modes/mode_kit.h"
#include "games/basketball/shooter.h"

namespace game::basketball {

class ControllerTimeAttack : public Component {
 public:
  Handle<Object> startPanel;
  Handle<Slider> timeSlider;
  /// In the slider's units: what a goal adds, twice for a clear one, and what a second takes.
  float goalTimeScore = 5;
  float timerSpeed = 5;
  float spawnPeriod = 1;  ///< Seconds from a throw to the next ball.
  /// The goals in a row that start each bonus, and the throws that it lasts.
  int bonmusRingClearCombo = 3;
  int bonusAimCombo = 5;
  int bonusRingThrowsLimit = 3;
  int bonusAimThrowsLimit = 3;
  Handle<Text> scoreTxt;
  Handle<Text> bestScoreTxt;
  Handle<Text> plusScoreTxt;
  Handle<Text> plusDotsTxt;
  Handle<Text> resultTxt;  ///< Optional: the score again, on the closing panel.
  Handle<Transformer> TimeIcon;
  Handle<BoxCollider> spawnCollider;
  bool debugAim = false;

  void OnCreated() override { Shooter::aimDotsNum = kLongAimDots; }
  void OnActivated() override;
  void OnDeactivated() override;
  void OnBegin() override;
  void OnFrame() override;

  void ShowStartPanel() { startPanel->SetActive(true); }
  void HideStartPanel() { startPanel->SetActive(false); }
  void Thrown();
  void Goal(const Shot& shot);
  void Fail();

  static void Describe(Schema<ControllerTimeAttack>& schema);

 private:
  struct Bonus {
    int streak = 0;
    bool isActive = false;
    int throws = 0;
  };

  bool hasTime() const { return timeSlider->value() > 0; }
  void ResetData();
  void Tick();
  void CountBonusThrow();
  void GrowAimStreak();
  void GrowRingStreak(const Shot& shot);
  void AddScore(int points);
  void ShowScore();
  void ShowBestScore(int best);
  void HitNewRecord();
  void BallCompleted();
  void UpdateAimDotsNum();
  Vec3 GetRandomPosInCollider() const { return RandomPointIn(*spawnCollider); }
  Routine GrowRing();
  Routine ResetRing();
  void PlaceRing(Vec3 localPosition, float scale);

  Handle<BasketballScreenController> basketballScreenController;
  Handle<Shooter> shooter;
  Handle<Object> ring;
  BestResult best_{"timeAttackBestScore"};
  int score = 0;
  int comboScore = 0;
  Bonus aimBonus_;
  Bonus ringBonus_;
  /// A ball was thrown, and the next has not been asked for.
  bool ballThrown = false;
  int ballsInFlight_ = 0;
  /// Seconds since the last throw, and since the last tick.
  float ballTimer = 0;
  float timer = 0;
};

}  // namespace game::basketball
