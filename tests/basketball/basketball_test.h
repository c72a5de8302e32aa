// BasketballTest: a fixture that plays basketball as a player does, with drags and presses alone.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "games/basketball/basketball_screen_controller.h"
#include "games/basketball/shooter.h"
#include "support/game_test.h"

namespace game::basketball {

class BasketballTest : public GameTest, private Referent {
 protected:
  using State = BasketballScreenController::State;

  BasketballTest() { Listen(); }

  static BasketballScreenController& screen() { return *BasketballScreenController::data; }
  static Shooter& shooter() { return *Find<Shooter>(); }
  static Ball& ball() { return *shooter().currentBall; }
  static bool IsSounding(std::string_view clip);
  static int DotsShown();

  /// Counts the outcomes. Needed again after a restart.
  void Listen();
  /// Opens a scene and gets past its start panel, if it shows one.
  void Play(std::string_view scene);
  void PlayLevel(int level);

  /// Runs frames until a ball is in hand and the view has settled on it.
  void UntilReady();
  /// Presses and drags so that the ball in hand would leave at that velocity. Returns the pixel.
  Vec2 Aim(Vec2 velocity);
  void Throw(Vec2 velocity) { PointerUp(Aim(velocity)); }
  /// The velocity that takes the ball in hand to the ring, over a top so high above both.
  static Vec2 Arc(float rise);

  /// Each waits for a ball, throws it and waits for its outcome.
  bool Shoot(float rise = 4);
  void Miss();
  /// Takes one of the arcs that pass all that stands still; the next with each attempt.
  bool ShootPastObstacles(int attempt);
  /// Plays the zone until its results show, and says whether it was won.
  bool FinishZone();

  /// Waits until a dialog's button has come to rest, and presses it.
  void PressWhenShown(std::string_view path);

  int throws = 0;
  int fails = 0;
  std::vector<basketball::Shot> goals;

 private:
  bool ThrowAndWait(Vec2 velocity);

  int attempts_ = 0;
};

}  // namespace game::basketball
