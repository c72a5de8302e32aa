/*
 * Runs a game against a draining slider, with several balls possibly in the air at once.
 * AutoThrow::OnThrow counts a ball into flight, and Goal or Fail counts it out through
 * BallCompleted, while OnFrame drains the slider, spawns the next ball and decides when the game
 * is over. Goals also feed a growing combo and two streaks, one for a longer aiming line and one
 * for a larger ring. Both bonuses are used up by throws that have ended, whether they scored or
 * not.
 */
#include "games/basketball/modes/controller_time_attack.h"

#include "core/sound_fx_manager.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "games/basketball/dressing/popups.h"

namespace game::basketball {
namespace {

constexpr int kShortAimDots = 15;
// Keeps a short gap between ticks even when the slider is almost empty.
constexpr float kFastestTickSeconds = 0.1f;

constexpr float kRingChangeDelaySeconds = 0.5f;
constexpr Vec3 kRingPosition{1.2f, 9.51f, 0};
constexpr Vec3 kGrownRingPosition{1.9f, 9.51f, 0};
constexpr float kGrownRingScale = 2;

}  // namespace

void ControllerTimeAttack::OnActivated() {
  AutoThrow::OnThrow.Add(this, &ControllerTimeAttack::Thrown);
  Ball::OnGoal.Add(this, &ControllerTimeAttack::Goal);
  Ball::OnFail.Add(this, &ControllerTimeAttack::Fail);
}

void ControllerTimeAttack::OnDeactivated() {
  AutoThrow::OnThrow.Remove(this, &ControllerTimeAttack::Thrown);
  Ball::OnGoal.Remove(this, &ControllerTimeAttack::Goal);
  Ball::OnFail.Remove(this, &ControllerTimeAttack::Fail);
}

void ControllerTimeAttack::OnBegin() {
  basketballScreenController = Find<BasketballScreenController>();
  ring = Find("ring");
  shooter = Find<Shooter>("Shooter");
  ResetData();
  UpdateAimDotsNum();
  // Places the first ball; each throw then picks the spot for the one after it.
  shooter->newBallPosition = GetRandomPosInCollider();
}

void ControllerTimeAttack::ResetData() {
  score = 0;
  timeSlider->SetValue(timeSlider->maxValue);
  ShowScore();
  best_.Load();
  ShowBestScore(best_.lastRecord());
}

void ControllerTimeAttack::OnFrame() {
  if (basketballScreenController->gameState != BasketballScreenController::State::InGame) return;
  timeSlider->SetValue(timeSlider->value() - Time::delta() * timerSpeed);
  // Once the time is up no ball is spawned, so ballThrown stays true after the last throw. A ball
  // still in hand can thus be thrown, and the game completes when the last one in flight has
  // ended.
  if (!hasTime()) {
    if (ballThrown && ballsInFlight_ <= 0) basketballScreenController->Complete();
    return;
  }
  ballTimer += Time::delta();
  if (ballThrown && ballTimer > spawnPeriod) {
    ballThrown = false;
    shooter->spawnBall(true);
  }
  Tick();
}

void ControllerTimeAttack::Tick() {
  timer += Time::delta();
  // The gap shrinks with the share of time left: 1.1 seconds at a full slider, 0.6 at half and
  // just over 0.1 near the end.
  if (timer <= timeSlider->value() / timeSlider->maxValue + kFastestTickSeconds) return;
  timer = 0;
  if (auto sounds = core::SoundFxManager::GetInstance())
    sounds->Play(object().Get<AudioSource>().get());
}

void ControllerTimeAttack::Thrown() {
  ballTimer = 0;
  ballThrown = true;
  ++ballsInFlight_;
  shooter->newBallPosition = GetRandomPosInCollider();
}

void ControllerTimeAttack::Goal(const Shot& shot) {
  // A ball that lands after the slider has run out still scores, but cannot bring the time back.
  // With the default values a clear goal adds 10, which is two seconds of draining.
  if (hasTime()) {
    timeSlider->SetValue(timeSlider->value() + goalTimeScore * (shot.clear ? 2 : 1));
    Pulse(TimeIcon);
  }
  // Read before CountBonusThrow, which may end the bonus. The goal that uses up the last bonus
  // throw therefore does not also begin the next streak, and the goal that opens the bonus is not
  // counted against its limit.
  const bool hadAimBonus = aimBonus_.isActive;
  CountBonusThrow();
  if (!hadAimBonus) GrowAimStreak();
  GrowRingStreak(shot);

  const BasketballScreenController& screen = *basketballScreenController;
  const AudioClip* clearSound = shot.special ? screen.goalClearSpecialSound : screen.goalClearSound;
  core::PlaySound(shot.clear ? clearSound : screen.goalSound);

  // The combo is carried from goal to goal, and the whole of it is added to the score each time.
  // Two goals from a distance of 4.7 without shot bonuses make it 4 and then 8, for a score of 12.
  // Bonuses stay in the combo as well, until a miss sets it to 0.
  comboScore += static_cast<int>(shot.distance);
  std::string popup = fmt::format("+{}", comboScore);
  comboScore += AddShotBonuses(shot, popup);
  ShowPopup(*plusScoreTxt, popup);
  Pulse(scoreTxt);
  AddScore(comboScore);
  BallCompleted();
}

void ControllerTimeAttack::Fail() {
  // A miss breaks both streaks, but a bonus that is already active goes on until its throws are
  // used up.
  comboScore = aimBonus_.streak = ringBonus_.streak = 0;
  CountBonusThrow();
  BallCompleted();
}

void ControllerTimeAttack::CountBonusThrow() {
  if (aimBonus_.isActive && ++aimBonus_.throws >= bonusAimThrowsLimit) aimBonus_ = {};
  // The test is for equality because the ring stays active while ResetRing waits. Another ball
  // ending in that half second raises the count past the limit and does not start a second
  // routine.
  if (ringBonus_.isActive && ++ringBonus_.throws == bonusRingThrowsLimit) {
    ringBonus_.streak = 0;
    StartRoutine(&ControllerTimeAttack::ResetRing);
  }
}

void ControllerTimeAttack::GrowAimStreak() {
  if (++aimBonus_.streak < bonusAimCombo) return;
  aimBonus_.isActive = true;
  ShowPopup(*plusDotsTxt);
  core::PlaySound(basketballScreenController->bonusOpenSound);
}

void ControllerTimeAttack::GrowRingStreak(const Shot& shot) {
  if (!shot.clear) {
    ringBonus_.streak = 0;
  } else if (!ringBonus_.isActive && ++ringBonus_.streak == bonmusRingClearCombo) {
    StartRoutine(&ControllerTimeAttack::GrowRing);
  }
}

void ControllerTimeAttack::BallCompleted() {
  --ballsInFlight_;
  UpdateAimDotsNum();
}

void ControllerTimeAttack::UpdateAimDotsNum() {
  Shooter::aimDotsNum = aimBonus_.isActive || debugAim ? kLongAimDots : kShortAimDots;
}

void ControllerTimeAttack::AddScore(int points) {
  score += points;
  ShowScore();
  const BestResult::Outcome outcome = best_.Submit(score);
  if (outcome != BestResult::Outcome::NotBeaten) ShowBestScore(score);
  if (outcome == BestResult::Outcome::FirstBeaten) HitNewRecord();
}

void ControllerTimeAttack::ShowScore() {
  for (Text* label : {scoreTxt, resultTxt}) SetText(label, std::to_string(score));
}

void ControllerTimeAttack::ShowBestScore(int best) {
  SetText(bestScoreTxt, fmt::format("BEST SCORE - {}", best));
}

void ControllerTimeAttack::HitNewRecord() {
  Highlight(bestScoreTxt);
  core::PlaySound(basketballScreenController->newRecordSound);
}

Routine ControllerTimeAttack::GrowRing() {
  co_await Seconds(kRingChangeDelaySeconds);
  ringBonus_.isActive = true;
  PlaceRing(kGrownRingPosition, kGrownRingScale);
  core::PlaySound(basketballScreenController->bonusOpenSound);
}

Routine ControllerTimeAttack::ResetRing() {
  co_await Seconds(kRingChangeDelaySeconds);
  // Clears the throws together with the active flag, so that the next large ring has its full
  // number of throws.
  ringBonus_ = {};
  PlaceRing(kRingPosition, 1);
}

void ControllerTimeAttack::PlaceRing(Vec3 localPosition, float scale) {
  // Activating it weaves the net afresh, at the new size.
  ring->SetActive(false);
  ring->SetLocalPosition(localPosition);
  ring->SetLocalScale(Vec3(scale));
  ring->SetActive(true);
}

void ControllerTimeAttack::Describe(Schema<ControllerTimeAttack>& schema) {
  using Mode = ControllerTimeAttack;
  schema.Field("startPanel", &Mode::startPanel)
      .Field("timeSlider", &Mode::timeSlider)
      .Field("goalTimeScore", &Mode::goalTimeScore)
      .Field("timerSpeed", &Mode::timerSpeed)
      .Field("spawnPeriod", &Mode::spawnPeriod)
      .Field("bonmusRingClearCombo", &Mode::bonmusRingClearCombo)
      .Field("bonusAimCombo", &Mode::bonusAimCombo)
      .Field("bonusRingThrowsLimit", &Mode::bonusRingThrowsLimit)
      .Field("bonusAimThrowsLimit", &Mode::bonusAimThrowsLimit)
      .Field("scoreTxt", &Mode::scoreTxt)
      .Field("bestScoreTxt", &Mode::bestScoreTxt)
      .Field("plusScoreTxt", &Mode::plusScoreTxt)
      .Field("plusDotsTxt", &Mode::plusDotsTxt)
      .Field("resultTxt", &Mode::resultTxt)
      .Field("TimeIcon", &Mode::TimeIcon)
      .Field("spawnCollider", &Mode::spawnCollider)
      .Field("debugAim", &Mode::debugAim)
      .Method("ShowStartPanel", &Mode::ShowStartPanel)
      .Method("HideStartPanel", &Mode::HideStartPanel);
}

}  // namespace game::basketball
