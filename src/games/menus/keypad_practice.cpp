/*
 * Each frame reads the flags of TouchControl, moves the ball by them and updates the clock, the
 * distance bar and the score. The ball's height and speed carry over from frame to frame.
 */
#include "games/menus/keypad_practice.h"

#include <algorithm>
#include <utility>

#include "core/sound_fx_manager.h"
#include "engine/scene/time.h"
#include "ui/buttons/key_presses.h"

namespace game::menus {
namespace {

/// To each side of the middle.
constexpr float kReachUnits = 32;
constexpr float kRollUnitsPerSecond = 24;
constexpr float kRollDegreesPerUnit = 19;
constexpr float kHopUnitsPerSecond = 56;
constexpr float kGravityUnitsPerSecondSquared = 140;

}  // namespace

void KeypadPractice::OnFrame() {
  if (ui::TakeBackPress()) options->IsVisible() ? options->Hide() : options->Show();
  topBar->SetTime(Time::sinceSceneLoad());
  MoveBall();
  // Stores this frame's state and tests the last one's, so a held pad fires once, on its first
  // frame.
  if (std::exchange(wasFiring_, controls->isFiring) || !controls->isFiring) return;
  sparks->Play();
  core::PlaySound(&core::SoundFxManager::scoreSound);
  topBar->SetScore(++score_);
}

void KeypadPractice::MoveBall() {
  const Vec3 from = ball->localPosition();
  // The exact comparison works because landing clamps the height to 0. A hop rises about 56 * 56 /
  // (2 * 140) = 11.2 units.
  if (controls->doSmallJump && from.y == 0) upwardSpeed_ = kHopUnitsPerSecond;
  // Each flag counts as 0 or 1, so both pads together cancel out.
  const Vec3 velocity((controls->moveRight - controls->moveLeft) * kRollUnitsPerSecond,
                      upwardSpeed_, 0);
  Vec3 to = from + velocity * Time::delta();
  to.x = std::clamp(to.x, -kReachUnits, kReachUnits);
  to.y = std::max(to.y, 0.0f);
  // On the ground the speed is dropped; otherwise gravity would build up while the ball rests.
  upwardSpeed_ = to.y > 0 ? upwardSpeed_ - kGravityUnitsPerSecondSquared * Time::delta() : 0;
  ball->SetLocalPosition(to);
  // The angle follows from the place, not from the time, so the ball stops turning at either end.
  ball->SetLocalEulerAngles({0, 0, -to.x * kRollDegreesPerUnit});
  // Maps -32 to 0, the middle to 0.5 and 32 to 1.
  distanceFill->fillAmount = (to.x + kReachUnits) / (2 * kReachUnits);
}

void KeypadPractice::HandleButtonClick(ui::GenericButton& button) {
  if (button.name() == "OptionsButton") options->Show();
  if (button.name() == "CloseOptionsDialogButton") options->Hide();
}

void KeypadPractice::Describe(Schema<KeypadPractice>& schema) {
  schema.Base<ScreenController>()
      .Field("controls", &KeypadPractice::controls)
      .Field("topBar", &KeypadPractice::topBar)
      .Field("options", &KeypadPractice::options)
      .Field("ball", &KeypadPractice::ball)
      .Field("sparks", &KeypadPractice::sparks)
      .Field("distanceFill", &KeypadPractice::distanceFill);
}

}  // namespace game::menus
