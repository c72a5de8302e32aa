/*
 * Turns goals and misses into a distance, which sets both where the next ball lies and what counts
 * for the record. Ball::OnGoal and Ball::OnFail both lead to UpdateDistance, which places the
 * ball, completes the game or asks the shooter for another ball, and then submits the distance as
 * a result. OnBegin has to find the shooter before ResetData, which already writes the first
 * ball's position. The aiming line follows the distance through the static Shooter::aimDotsNum,
 * which the other modes write too.
 */
#include "games/basketball/modes/controller_distance.h"

#include <algorithm>

#include "core/sound_fx_manager.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "games/basketball/dressing/popups.h"

namespace game::basketball {
namespace {

constexpr std::string_view kHideHelpKey = "distanceHideHelp";
constexpr int kFirstRecord = 1;
constexpr int kDotsBeyondDistance = 7;

constexpr float kUnitsPerStep = 2.5f;
constexpr float kUnitsPerStartStep = 2;
constexpr float kLowestBallY = 3;
constexpr float kHighestBallY = 7;

}  // namespace

void ControllerDistance::OnActivated() {
  Ball::OnGoal.Add(this, &ControllerDistance::Goal);
  Ball::OnFail.Add(this, &ControllerDistance::Fail);
}

void ControllerDistance::OnDeactivated() {
  Ball::OnGoal.Remove(this, &ControllerDistance::Goal);
  Ball::OnFail.Remove(this, &ControllerDistance::Fail);
}

void ControllerDistance::OnBegin() {
  shooter = Find<Shooter>("Shooter");
  ResetData();
  UpdateAimDotsNum();
}

void ControllerDistance::ResetData() {
  distance = furthest_ = startDistance;
  // A start distance of 1 or less begins at x 0. Beyond that the opening ball has its own scale: 3
  // gives x 6, where UpdateDistance would give 7.5.
  PlaceNextBall(startDistance > 1 ? kUnitsPerStartStep * startDistance : 0);
  ShowDistance();
  best_.Load(kFirstRecord);
  ShowRecord(best_.lastRecord());
}

void ControllerDistance::ShowStartPanel() {
  if (Preferences::GetInt(kHideHelpKey) == 0) {
    startPanel->SetActive(true);
  } else {
    screen().StartPlay();
  }
}

void ControllerDistance::toggleNoShowAgain() { FlipPreference(kHideHelpKey); }

void ControllerDistance::Goal(const Shot& shot) {
  const bool isTrickShot = shot.floored || shot.special;
  // The factors multiply: with a step of 1, a clear floored goal adds 4. A shot that is both
  // floored and special is doubled just once for it.
  UpdateDistance(distanceStep * (shot.clear ? 2 : 1) * (isTrickShot ? 2 : 1));
  if (isTrickShot) core::PlaySound(screen().goalClearSpecialSound);
  core::PlaySound(screen().goalClearSound);
}

void ControllerDistance::UpdateDistance(int deltaDistance) {
  distance += deltaDistance;
  furthest_ = std::max(furthest_, distance);
  ShowDistance();
  plusDistanceTxt->color = deltaDistance > 0 ? kYellow : kRed;
  ShowPopup(*plusDistanceTxt, fmt::format("{:+}m", deltaDistance));

  PlaceNextBall(distance * kUnitsPerStep);
  // A step above 1 can carry the distance past 0, so a negative one ends the game too. The
  // position is set before the spawn, so that the new ball is asked for at the new distance.
  if (distance <= 0) {
    screen().Complete();
  } else {
    shooter->spawnBall(true);
  }

  const BestResult::Outcome outcome = best_.Submit(distance);
  if (outcome != BestResult::Outcome::NotBeaten) ShowRecord(distance);
  if (outcome == BestResult::Outcome::FirstBeaten) HitNewRecord();
  UpdateAimDotsNum();
}

void ControllerDistance::PlaceNextBall(float x) {
  shooter->newBallPosition = {x, Random().Float(kLowestBallY, kHighestBallY), 0};
}

void ControllerDistance::ShowDistance() {
  SetText(distanceTxt, fmt::format("{}m", distance));
  SetText(resultTxt, fmt::format("{}m", furthest_));
}

void ControllerDistance::ShowRecord(int record) {
  SetText(bestDistanceTxt, fmt::format("RECORD - {}m", record));
}

void ControllerDistance::HitNewRecord() {
  Highlight(bestDistanceTxt);
  core::PlaySound(screen().newRecordSound);
}

void ControllerDistance::UpdateAimDotsNum() {
  // The line grows with the distance, by one dot a step: 12 dots at a distance of 5.
  Shooter::aimDotsNum = debugAim ? kLongAimDots : distance + kDotsBeyondDistance;
}

void ControllerDistance::Describe(Schema<ControllerDistance>& schema) {
  using Mode = ControllerDistance;
  schema.Field("startPanel", &Mode::startPanel)
      .Field("startDistance", &Mode::startDistance)
      .Field("distanceStep", &Mode::distanceStep)
      .Field("distanceTxt", &Mode::distanceTxt)
      .Field("bestDistanceTxt", &Mode::bestDistanceTxt)
      .Field("plusDistanceTxt", &Mode::plusDistanceTxt)
      .Field("resultTxt", &Mode::resultTxt)
      .Field("debugAim", &Mode::debugAim)
      .Method("ShowStartPanel", &Mode::ShowStartPanel)
      .Method("HideStartPanel", &Mode::HideStartPanel)
      .Method("toggleNoShowAgain", &Mode::toggleNoShowAgain);
}

}  // namespace game::basketball
