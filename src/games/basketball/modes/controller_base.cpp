/*
 * Holds what the modes share. On creation it finds the scene's shooter, pop-ups, dialog and
 * screen, and while active it listens for goals, misses and the end of the game. The remaining
 * methods are steps for modes to call from their overrides. Ball count and score can each have two
 * labels, and both are written from the same number.
 */
#include "games/basketball/modes/controller_base.h"

#include "core/game_event_manager.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/system/settings.h"
#include "games/basketball/modes/mode_kit.h"
#include "services/sharing.h"

namespace game::basketball {
namespace {

constexpr float kIconSwell = 0.15f;
constexpr int kEarnedBallPulses = 2;

}  // namespace

void ControllerBase::OnCreated() {
  shooter = Find<Shooter>("Shooter");
  popupController = Find<PopupController>();
  endLevelDialogController = Find<ui::EndLevelDialogController>();
  basketballScreenController = Find<BasketballScreenController>();
  ballsCountRich = Find<Text>("BallStat/Text");
  // An icon set in scene data takes precedence over the lookup.
  if (!ballIcon) ballIcon = Find<Transformer>("BallStat/BallIcon");
  // The value is static, so without this a mode would start with the dots that the last one left.
  // The arcade replaces it in UpdateAimDotsNum.
  Shooter::aimDotsNum = kLongAimDots;
  // Applies to the input as a whole, so OnRemoved turns it on again.
  Input::SetMultiTouch(false);
}

void ControllerBase::OnActivated() {
  // Goal is virtual, so the event reaches the mode's override even though the base's method is
  // named.
  Ball::OnGoal.Add(this, &ControllerBase::Goal);
  Ball::OnFail.Add(this, &ControllerBase::Fail);
  core::GameEventManager::GameOverWin.Add(this, &ControllerBase::GameOverWin);
}

// Mirrors OnActivated. The events do not belong to this object, so a subscription left behind
// could call a mode that is inactive or gone.
void ControllerBase::OnDeactivated() {
  Ball::OnGoal.Remove(this, &ControllerBase::Goal);
  Ball::OnFail.Remove(this, &ControllerBase::Fail);
  core::GameEventManager::GameOverWin.Remove(this, &ControllerBase::GameOverWin);
}

void ControllerBase::OnRemoved() { Input::SetMultiTouch(true); }

void ControllerBase::OfferStartPanel(bool shouldShow) {
  if (shouldShow) {
    startPanel->SetActive(true);
  } else {
    // Without a panel, play starts within this call, so OnCreated must have found the screen by
    // then.
    basketballScreenController->StartPlay();
  }
}

void ControllerBase::BeginWith(std::string_view message) {
  basketballScreenController->ShowStatBar();
  basketballScreenController->ShowMessage(message);
  SetActiveIfPresent(startPanel, false);
}

void ControllerBase::EarnBall(std::string_view reason) {
  basketballScreenController->ShowMessage(reason);
  // The label is not refreshed here. In the arcade, BallCompleted does that at the end of the same
  // goal.
  ++currentBallsCount;
  Pulse(ballIcon, swollenIconScale(), kEarnedBallPulses);
}

float ControllerBase::swollenIconScale() const {
  // Measured from the ball icon's present scale, so 1 gives 1.15. The arcade uses the result for
  // its super ball icon as well, so ballIcon has to exist there too.
  return ballIcon->object().localScale().x + kIconSwell;
}

void ControllerBase::ShowBallsCount() {
  for (Text* label : {ballsCountTxt, ballsCountRich})
    SetText(label, std::to_string(currentBallsCount));
}

void ControllerBase::ShowScore() {
  for (Text* label : {scoreTxt, scoreRich}) SetText(label, std::to_string(score));
}

// One label pulses, and scoreTxt goes first if the scene has both.
void ControllerBase::PulseScore() { Pulse(scoreTxt ? scoreTxt : scoreRich); }

void ControllerBase::TakeScreenShot() {
  // A scene without a ShareController just gets no picture.
  if (auto sharing = Find<services::ShareController>()) sharing->TakeScreenShot();
}

void ControllerBase::Share(std::string_view boast) {
  endLevelDialogController->SetShareMessage(
      fmt::format("{}  Check out the game at {}", boast, Settings::GetString("gameLink")));
}

void ControllerBase::Describe(Schema<ControllerBase>& schema) {
  // The panel methods are bound through the base, so a button that names HideStartPanel runs the
  // mode's own version.
  schema.Field("startPanel", &ControllerBase::startPanel)
      .Field("highAltitudeY", &ControllerBase::highAltitudeY)
      .Field("gameOverSound", &ControllerBase::gameOverSound)
      .Field("startBallsCount", &ControllerBase::startBallsCount)
      .Field("ballsCountTxt", &ControllerBase::ballsCountTxt)
      .Field("scoreTxt", &ControllerBase::scoreTxt)
      .Field("ballIcon", &ControllerBase::ballIcon)
      .Method("ShowStartPanel", &ControllerBase::ShowStartPanel)
      .Method("HideStartPanel", &ControllerBase::HideStartPanel)
      .Method("toggleNoShowAgain", &ControllerBase::toggleNoShowAgain);
}

}  // namespace game::basketball
