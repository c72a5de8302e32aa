/*
 * Checks when the options board may cover a basketball game and what happens to it when results, a
 * restart or an unpause come along. The tests bring a game to a chosen moment, press a key or
 * button there, and then ask whether the options or the results are up. Closing takes time as the
 * board slides away, so several checks wait before they go on. Where a board has closed, a real
 * shot often proves that the court takes throws again.
 */
#include "basketball/basketball_test.h"
#include "core/game_event_manager.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "games/basketball/modes/controller_base.h"
#include "games/basketball/modes/zone_data.h"
#include "ui/sections/options_board_controller.h"

namespace game::basketball {
namespace {

/// The options board over a game, and the keys and boards around it.
class ScreenTest : public BasketballTest {
 protected:
  // A scene without the board counts as one whose options are closed.
  static bool AreOptionsUp() {
    const Handle<ui::OptionsBoardController> board = Find<ui::OptionsBoardController>();
    return board && board->IsVisible();
  }
  static bool AreResultsUp() { return ui::GenericDialogController::isDialogVisible; }

  /// Scores every spot of the zone at once, which ends it with "Great!!!".
  static void ScoreEverySpot() {
    // The number is read once, so the goals can't change how many rounds the loop makes.
    for (int i = Find<ZoneData>()->GetNumberOfItems(); i > 0; --i) Ball::OnGoal.Raise({});
  }
};

TEST_F(ScreenTest, OptionsOpenedAtAZonesCloseGoBeforeItsResultsAndLeaveTheNextZoneFree) {
  PlayLevel(1);
  ScoreEverySpot();
  EXPECT_EQ(TextOf("WaveMessage"), "Great!!!");
  // The zone is already won here but its results are still to come, which is the gap this test is
  // about.
  Press("OptionsButton");
  Wait(0.5);
  ASSERT_TRUE(AreOptionsUp());

  Until(AreResultsUp, "the results");
  EXPECT_FALSE(AreOptionsUp());
  Wait(1.5);
  EXPECT_FALSE(Find("OptionsBoard")) << "it has slid away";

  PressWhenShown("ContinueButton");
  Wait(0.5);
  UntilReady();
  EXPECT_FALSE(AreOptionsUp());
  EXPECT_TRUE(Shoot()) << "the next zone plays";
}

TEST_F(ScreenTest, TheArcadesResultsComeAloneEvenIfTheOptionsWereOpenAtTheLastMiss) {
  Play("ArcadeGameScene");
  // With one ball left the next miss ends the game. The options open while that ball is still in
  // flight.
  Find<ControllerBase>()->currentBallsCount = 1;
  Throw({1, 0});
  PressKey(Key::Escape);
  ASSERT_TRUE(AreOptionsUp());
  Until(AreResultsUp, "the results");
  EXPECT_FALSE(AreOptionsUp());
}

TEST_F(ScreenTest, NoThrowIsTakenWhileTheOptionsCoverTheCourtWhateverUnpausesIt) {
  Play("ArcadeGameScene");
  PressKey(Key::Escape);
  ASSERT_TRUE(AreOptionsUp());
  // The developer's unpause key, and every dialog's first touch, raise the bus's unpause.
  PressKey(Key::F2);
  core::GameEventManager::TriggerGameUnpause();
  // With a ball in hand, a throw that isn't taken can be put down to the options and not to a
  // missing ball.
  ASSERT_TRUE(shooter().hasBallInHand());
  Throw({-4, 12});
  Frames(2);
  EXPECT_EQ(throws, 0);

  PressWhenShown("OptionsBoard/CloseOptionsDialogButton");
  Wait(1);
  EXPECT_TRUE(Shoot());
}

TEST_F(ScreenTest, HomeOpensTheOptionsOnlyOverTheCourtInPlay) {
  Load("World1");
  Wait(1);
  ASSERT_TRUE(Find("StartPanel"));
  PressKey(Key::Home);
  Wait(1);
  EXPECT_FALSE(AreOptionsUp()) << "over the start panel";

  Press("StartButton");
  UntilReady();
  PressKey(Key::Home);
  EXPECT_TRUE(AreOptionsUp()) << "in play";
  PressKey(Key::Escape);
  EXPECT_FALSE(AreOptionsUp());

  ScoreEverySpot();
  Until(AreResultsUp, "the results");
  // Another key than before is pressed here, and it must be refused over results in the same way.
  PressKey(Key::Menu);
  EXPECT_FALSE(AreOptionsUp()) << "over a won zone's results";

  PressWhenShown("ContinueButton");
  Wait(0.5);
  UntilReady();
  while (Find<ControllerBase>()->currentBallsCount > 0) Miss();
  Until(AreResultsUp, "the results");
  PressKey(Key::Home);
  EXPECT_FALSE(AreOptionsUp()) << "over a lost zone's results";
}

TEST_F(ScreenTest, TheOptionsRestartTheGameThroughTheLoadingScene) {
  // Level 0 stands for the arcade scene, which is loaded by name; the other is loaded as a level.
  for (const int level : {0, 23}) {
    level == 0 ? Play("ArcadeGameScene") : PlayLevel(level);
    const std::string scene = Scenes::current();
    SCOPED_TRACE(scene);
    PressKey(Key::Escape);
    PressWhenShown("OptionsBoard/RestartButton");
    // The game's own scene is current already, so waiting for it alone would pass without any
    // restart. The loading scene has to be seen first.
    UntilScene("LoadingScene");
    UntilScene(scene);
  }
}

}  // namespace
}  // namespace game::basketball
