/*
 * Plays the game's screens through keys, clicks and events, and checks which boards and dialogs
 * are shown, whether the game is paused and how fast time runs. The tests enter a scene, act, and
 * look objects up by name; those that touch tiles first wait until the board has been generated.
 * Several of them stop time with F1, since the screens have to behave while it stands.
 */
#include "core/game_event_manager.h"
#include "engine/scene/time.h"
#include "engine/system/settings.h"
#include "mahjong/board/board_screen_controller.h"
#include "screens/game_screen_controller.h"
#include "screens/screens_test.h"

namespace game::screens {
namespace {

using core::GameEventManager;
using GameScreen = ScreensTest;

TEST_F(GameScreen, StartsTheGameWithoutABanner) {
  const auto& ads = AdRequests::Record();
  Load("GalleryScene");
  EXPECT_EQ(GameEventManager::state, GameEventManager::GameStatePlaying);
  EXPECT_EQ(Time::targetFrameRate(), 30);
  EXPECT_THAT(ads, testing::ElementsAre("set up", "hide"));
}

TEST_F(GameScreen, TheHelpCoversTheBoardUntilItIsClosed) {
  Enter("GameScene");
  const auto board = Find<mahjong::BoardScreenController>();
  Until([&] { return !board->isStillGenerating(); });
  // Taps a tile of the solution's first pair, which is free from the start, and tells whether the
  // tap reached it.
  const auto tapFreeTile = [&] {
    const auto& tile = board->pile()[board->solution().front().tile1];
    Tap(Where(tile.object()));
    Settle();
    return tile.isTileSelected();
  };

  // The empty entry stands for closing the help with its button; the others are keys.
  for (const auto key :
       std::initializer_list<std::optional<Key>>{{}, Key::Escape, Key::Pad1, Key::Menu}) {
    // Opens the options first, so that the help is opened over them; closing it must not bring
    // them back.
    Keys({Key::Escape});
    Click("HelpButton");
    ASSERT_TRUE(IsShown("HelpBoard"));
    EXPECT_FALSE(Find("GUICamera"));
    EXPECT_FALSE(Find("AcknowledgementsButton"));
    EXPECT_FALSE(tapFreeTile());

    key ? Keys({*key}) : Click("CloseHelpDialogButton");
    EXPECT_FALSE(Find("HelpBoard"));
    EXPECT_TRUE(Find("GUICamera"));
    EXPECT_FALSE(IsShown("OptionsBoard"));
  }
  EXPECT_TRUE(tapFreeTile());
}

TEST_F(GameScreen, F2GoesBackToTheTimeScaleBeforeF1AndNeverToZero) {
  Enter("GameScene");
  Keys({Key::F2});
  EXPECT_EQ(Time::scale(), 1);

  Time::SetScale(0.5f);
  // The second F1 comes while the scale is 0 and must not be remembered as the scale to go back
  // to.
  Keys({Key::F1, Key::F1});
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_TRUE(Find("PausedText"));
  Keys({Key::F2});
  EXPECT_EQ(Time::scale(), 0.5f);
  EXPECT_FALSE(Find("PausedText"));

  Keys({Key::F1});
  // Leaving the scene while paused must not leave the next one standing still.
  Load("TitleScene");
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(GameScreen, APausedBoardDoesNotOpenItsOptionsUnseen) {
  Enter("GameScene");
  Until([] { return !Find<mahjong::BoardScreenController>()->isStillGenerating(); });
  // An Escape during the pause must neither open the options nor save them up for F2: the next
  // Escape opens them, where a second toggle would have closed them.
  Keys({Key::F1, Key::Escape});
  EXPECT_FALSE(IsShown("OptionsBoard"));
  Keys({Key::F2, Key::Escape});
  EXPECT_TRUE(IsShown("OptionsBoard"));
}

TEST_F(GameScreen, TheBackKeyClosesATutorialOrTogglesTheOptionsUntilTheGameIsOver) {
  Enter("GalleryScene");
  Click("TutorialButton");
  EXPECT_TRUE(GameScreenController::instance->IsPaused());
  Keys({Key::Escape});
  EXPECT_FALSE(IsShown("TutorialDialog") || IsShown("OptionsDialog"));
  EXPECT_FALSE(GameScreenController::instance->IsPaused());

  Keys({Key::Pad1});
  EXPECT_TRUE(IsShown("OptionsDialog"));
  Keys({Key::Escape});
  EXPECT_FALSE(IsShown("OptionsDialog"));

  Click("LoseButton");
  Keys({Key::Escape});
  EXPECT_TRUE(IsShown("LostLevelDialog"));
  EXPECT_FALSE(IsShown("OptionsDialog"));

  Enter("GalleryScene");
  GameEventManager::TriggerGameOverWin();
  Keys({Key::Escape});
  EXPECT_FALSE(IsShown("OptionsDialog"));
}

TEST_F(GameScreen, ADisabledScreenStillHearsOfTheWin) {
  Enter("GalleryScene");
  Click("Menu/OptionsButton");
  GameScreenController::instance->OnUnpauseButtonClicked();
  // Unpausing has disabled the controller, which is why the pause event after it has no effect,
  // while the win event still has to get through.
  ASSERT_FALSE(GameScreenController::instance->enabled());
  GameEventManager::TriggerGamePause();
  EXPECT_FALSE(GameScreenController::instance->IsPaused());

  GameEventManager::TriggerGameOverWin();
  EXPECT_FALSE(IsShown("OptionsDialog"));
  EXPECT_FALSE(Find("Menu/OptionsButton"));
}

TEST_F(GameScreen, AOneTimeTutorialStaysAwayInALaterRun) {
  for (const bool isFirstRun : {true, false}) {
    Enter("GalleryScene");
    GameScreenController::instance->ShowOneTimeOnlyTutorial("Pairs");
    EXPECT_EQ(IsShown("TutorialDialog"), isFirstRun);
    // Starts a new run that still has the stored settings, so the second round must remember the
    // tutorial.
    Restart();
  }
}

TEST_F(GameScreen, ThePauseAndWinBoardsComeWhileTimeStands) {
  Enter("GalleryScene");
  auto& ads = AdRequests::Record();
  Keys({Key::F1});
  for (const auto& [opener, board] :
       {std::pair{"PauseButton", "PauseBoard"}, {"WinButton", "WinBoard"}}) {
    Click(opener);
    // Time stands since F1, so a board that moved in by scaled time would never arrive at 0.
    EXPECT_NEAR(Find(board)->position().y, 0, 0.01f) << board;
    Keys({Key::Down, Key::Return});
    EXPECT_FALSE(Find(board)) << board;
  }
  // The list is a reference and fills as requests come; both boards together make only one.
  EXPECT_THAT(ads, testing::ElementsAre("asked"));
}

TEST_F(GameScreen, ATelevisionsMarginDoesNotGrowWithEachResize) {
  Settings::Set("deviceModel", "AFTB");
  Enter("GameScene");
  Resize(1920, 1080);
  // Two resizes in a row, since a margin added to the size already widened would show only from
  // the second on.
  Resize(1024, 768);
  EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 41.2f);
}

}  // namespace
}  // namespace game::screens
