/*
 * Plays whole boards through taps, keys and buttons, and checks matching, hints, shuffles, the
 * clock, the dialogs and the stored results. Most tests deal a small layout whose free and blocked
 * tiles are known, act on it, let game time pass and then read the labels, the tiles or the dialog
 * that is up. A matched pair leaves the rules' table at once, but its tiles and the counter follow
 * when the animation ends, so many of the waits are there to stand before or after that moment.
 */
#include "core/level_manager.h"
#include "core/scene_hand_over.h"
#include "engine/audio/mixer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/system/preferences.h"
#include "mahjong/board_test.h"

namespace game::mahjong {
namespace {

using core::LevelManager;
using testing::Contains;
using testing::Field;

// Adds to the board fixture a way to reach a dead end, the faces still on the board, and a check
// of what is sounding.
class Play : public BoardTest {
 protected:
  /// Makes moves at random, dealing afresh until that leads to a board without a move.
  void GetStuck() {
    for (int attempt = 0; attempt < 50; ++attempt) {
      Deal(PyramidText());
      while (board().isThereAnyMoreMove()) {
        // The last move listed is played without looking ahead, which can lead to a dead end. The
        // loop's condition makes sure that there is a move to take.
        const TilesPair move = board().pile().table.Moves().back();
        player.Play(
            {board().pile().table.place(move.tile1), board().pile().table.place(move.tile2)});
      }
      // A cleared board has no move either, so a game counts as stuck only with more than 20 tiles
      // left.
      if (TilesLeft() > 20) return;
    }
    // FAIL leaves just this helper; the test that called it goes on.
    FAIL() << "no game got stuck";
  }

  std::vector<std::string> Faces() const {
    std::vector<std::string> faces;
    for (const auto& each : player.Tiles()) faces.push_back(each.face);
    return faces;
  }

  static bool IsHeard(const std::string& clip) {
    // Value turns the matcher into a bool, so that callers can expect it to be true.
    return testing::Value(Mixer::Sounding(), Contains(Field(&AudibleSound::clip, clip)));
  }
};

// The tests of this suite run once for each tile style, which they pass to UseStyle before
// dealing.
class PlayInStyle : public Play, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(, PlayInStyle, testing::Values("ivory", "porcelain"));

TEST_P(PlayInStyle, TapsClearTheBoardAndTheWinIsStored) {
  UseStyle(GetParam());
  Deal(PyramidText());
  EXPECT_EQ(TextOf("TileStat"), "144");
  Wait(60);
  PlaySolution();
  Until([] { return dialog() == "EndLevelDialog"; });
  EXPECT_TRUE(IsHeard("board/win_jingle"));
  Wait(3);
  EXPECT_FALSE(Find("Timer"));

  DefineScene("LevelSelectScene");
  Press("NextBoardButton");
  UntilScene("LevelSelectScene");
  // After a restart the results can only come from what was stored. The time is the 60 seconds
  // waited plus about 12 for playing 72 pairs.
  Restart();
  EXPECT_NEAR(LevelManager::GetBestTimeMiliseconds(1), 72'000, 2'000);
  EXPECT_EQ(LevelManager::GetNumberOfWins(1), 1);
  EXPECT_TRUE(LevelManager::IsBeaten(1));
  EXPECT_EQ(LevelManager::GetLastNewlyUnlockedLevelNumber(), 2);
}

TEST_P(PlayInStyle, AMatchIsCountedWhenItsAnimationEnds) {
  UseStyle(GetParam());
  Deal(kRow);
  player.Play(player.Solution()[0]);
  EXPECT_EQ(TilesLeft(), 2u);
  // The counter must still show 4 just before the animation ends, and 2 only 0.12 seconds later.
  // Solid tiles take longer than flat ones.
  Wait(tile(0).is3D ? 2.2 : 1.25);
  EXPECT_EQ(TextOf("TileStat"), "4");
  Wait(0.12);
  EXPECT_EQ(TextOf("TileStat"), "2");
  EXPECT_FALSE(tile(0).isVisible());
}

TEST_P(PlayInStyle, AFaceFitsItsTileAfterAShuffleWhileZoomed) {
  UseStyle(GetParam());
  Deal(kRow);
  const Vec3 fitted = tile(0).object().Child("Image")->localScale();
  EXPECT_NEAR(fitted.x, 1, 0.01);
  // The shuffle fits the faces again while the board is zoomed. If the zoom entered into that fit,
  // the scale would differ from the first one.
  Pinch({640, 400}, 100, 400, 0.5);
  Click("ShuffleButton");
  player.UntilDealt();
  EXPECT_EQ(tile(0).object().Child("Image")->localScale(), fitted);
}

TEST_F(Play, OnlyTwoFreeTilesWithEqualFacesMatch) {
  Deal(kRow);
  // A tile is two columns wide, so in this row tile 3 starts at column 6.
  const auto tap = [&](TileId id) { player.Tap({0, 0, 2 * id}); };
  const auto shows = [](TileId id, const char* child) {
    return tile(id).object().Child(child)->isActive();
  };

  tap(1);
  EXPECT_TRUE(shows(1, "CantBeSelectedOverlay"));
  EXPECT_TRUE(IsHeard("board/blocked"));
  // Tiles 1 and 2 have equal faces, but each has a neighbour on both sides, so nothing is removed.
  tap(2);
  EXPECT_EQ(TilesLeft(), 4u);
  EXPECT_FALSE(tile(1).isTileSelected());

  tap(0);
  EXPECT_TRUE(shows(0, "SelectedOverlay"));
  EXPECT_EQ(Find("TilesContainer/Highlighter")->position(), tile(0).object().position());
  tap(0);
  EXPECT_FALSE(shows(0, "SelectedOverlay"));
  EXPECT_FALSE(Find("TilesContainer/Highlighter"));

  tap(0);
  tap(3);
  EXPECT_EQ(TilesLeft(), 2u);
}

TEST_F(Play, AFreeTileWithinReachWinsOverANearerBlockedOneThatComesBeforeIt) {
  Deal(kRow);
  const auto tiles = player.Tiles();
  // The point is 30 percent of the way from tile 2 to tile 3: nearer to the blocked tile 2, yet
  // the free tile 3 is picked.
  Tap(glm::mix(tiles[2].pixel, tiles[3].pixel, 0.3f));
  EXPECT_EQ(board().selection.selected(), &tile(3));
  // Here the free tile 0 comes before the blocked tile 1, and the nearer one is picked. The
  // selection can hold a blocked tile.
  Tap(glm::mix(tiles[1].pixel, tiles[0].pixel, 0.3f));
  EXPECT_EQ(board().selection.selected(), &tile(1));
  Tap(tiles[2].pixel);
  EXPECT_EQ(board().selection.selected(), &tile(2));
}

TEST_F(Play, ADragATapOnTheBarOrATapUnderADialogPicksNothing) {
  Deal(kRow);
  const Vec2 at = player.Tiles()[0].pixel;
  // All these end without a selection. A movement of 100 pixels is a drag, while the 99 further
  // down still count as a tap.
  Drag(at + Vec2(0, 100), at, 0.2);
  Tap({at.x, 40});
  PressKey(Key::Escape);
  Tap({10, 790});
  PressKey(Key::Escape);
  Wait(0.5);
  EXPECT_FALSE(board().selection.selected());

  Drag(at + Vec2(0, 99), at, 0.2);
  EXPECT_TRUE(tile(0).isTileSelected());
}

TEST_F(Play, AHintMarksTheSelectedTilesPairAndCostsThirtySeconds) {
  Deal(PyramidText());
  const Table& table = board().pile().table;
  const TileId chosen = table.Moves().back().tile2;
  player.Tap(table.place(chosen));
  Click("HintButton", 1);
  // The second press comes while the first hint is up and is charged as well: two hints make 60
  // seconds, and the waits add about 4.
  Click("HintButton", 2.6);
  EXPECT_LT(glm::distance(Find("HintMark2")->position(), tile(chosen).object().position()), 0.01f);
  Wait(0.5);
  EXPECT_FALSE(Find("HintMark1"));
  EXPECT_EQ(TextOf("Timer"), "01:04");
}

TEST_F(Play, WhileTheFacesAreDealtAHintIsNeitherShownNorCharged) {
  Deal(PyramidText());
  Click("HintButton", 0.2);
  ASSERT_TRUE(Find("HintMark1"));
  Click("ShuffleButton", 0.2);
  ASSERT_TRUE(board().isStillGenerating());
  EXPECT_FALSE(Find("HintMark1"));
  // A hint asked for during the deal would add 30 seconds and push the clock to 03:00, past the
  // upper bound below.
  Click("HintButton");
  ASSERT_TRUE(board().isStillGenerating());
  EXPECT_FALSE(Find("HintMark1"));
  player.UntilDealt();
  // One hint and one shuffle, over a few seconds of play and dealing.
  EXPECT_GE(TextOf("Timer"), "02:30");
  // The bounds are compared as text, which works because minutes and seconds have two digits each.
  EXPECT_LT(TextOf("Timer"), "02:40");
}

TEST_F(Play, BlockedTilesAreDarkenedOnTheFirstFourBoardsOrOnRequest) {
  const auto isDark = [](TileId id) {
    return tile(id).object().Child<Renderer>("Tile")->material().color == tile(id).initialDarkColor;
  };
  for (const int level : {4, 5}) {
    // The level is set before the deal, so that the board starts with the darkening that belongs
    // to it.
    LevelManager::levelNo = level;
    Deal(kRow);
    Wait(0.2);
    EXPECT_EQ(isDark(1), level == 4);
  }
  Click("ShowMovableButton");
  EXPECT_TRUE(isDark(1));
  EXPECT_FALSE(isDark(0));
  player.Play(player.Solution()[0]);
  Wait(0.5);
  // With the outer pair gone, tile 1 is free and has to lose its dark colour.
  EXPECT_FALSE(isDark(1));
}

TEST_F(Play, AShuffleRescuesAStuckBoard) {
  GetStuck();
  Until([] { return dialog() == "NoMoreMovesPopupDialog"; });
  Wait(3);
  EXPECT_FALSE(Find("ShuffleOnNoMoreMovesButton/Indicator3/Used"));
  const std::vector<std::string> before = Faces();
  // Down and Up move the focus away and back, and Return then presses the shuffle button, so the
  // keys alone can rescue the board.
  PressKey(Key::Down);
  PressKey(Key::Up);
  PressKey(Key::Return);
  Wait(0.3);
  ASSERT_TRUE(board().isStillGenerating());
  player.UntilDealt();
  // A reshuffle hands the same faces out anew: their order may change, but none is added or lost.
  EXPECT_THAT(Faces(), testing::UnorderedElementsAreArray(before));
  PlaySolution();
  Until([] { return dialog() == "EndLevelDialog"; });
}

TEST_F(Play, ThereAreThreeShufflesOfTwoMinutesAndOneClock) {
  Deal(kRow);
  for (int left = 2; left >= 0; --left) {
    Click("ShuffleButton");
    player.UntilDealt();
    for (const int pip : {1, 2, 3}) {
      // The pips are used up from the highest: with 2 shuffles left just pip 3 is marked, with 0
      // left all three are.
      EXPECT_EQ(bool(Find(fmt::format("ShuffleButton/Indicator{}/Used", pip))), pip > left);
    }
  }
  // Each reshuffle took less than a second, so a tick from before it was still pending.
  int ticks = 0;
  for (int frame = 0; frame < 25 * 4; ++frame) {
    // The label is cleared before each frame, so text found afterwards was written in that frame.
    // The 100 frames are 4 seconds, and a second clock left running would write more than 4 times.
    Find<Text>("Timer/Text")->text.clear();
    Frames(1);
    ticks += !TextOf("Timer").empty();
  }
  EXPECT_EQ(ticks, 4);
  Click("ShuffleButton", 1.1);
  EXPECT_EQ(TextOf("MessagePopupDialog/Text"), "Sorry.\nThere is no more\nshuffle available.");
  // Three shuffles cost 6 minutes and the refused fourth costs nothing; the 6 seconds are play.
  EXPECT_EQ(TextOf("Timer"), "06:06");
}

TEST_F(Play, AMatchThatEndsDuringAReshuffleLeavesItAlone) {
  Deal(PyramidText());
  player.Play(player.Solution()[0]);
  Click("ShuffleButton", 0.2);
  // The pair's animation ends during this loop. It must neither bring up a dialog nor touch the
  // counter until the faces are dealt.
  while (board().isStillGenerating()) {
    ASSERT_EQ(dialog(), "");
    ASSERT_EQ(TextOf("TileStat"), "144");
    Frames(1);
  }
  EXPECT_EQ(TextOf("TileStat"), "142");
}

TEST_F(Play, AReshuffleThatCannotSucceedBringsTheBoardBack) {
  // A tower of four and four loose tiles. With the loose ones gone, no two are free together.
  const std::vector<std::string> layers{"1.1..1..1..1.", "1............", "1............",
                                        "1............"};
  Deal(LayoutText(13, 1, layers));
  // Tiles are numbered layer by layer, so 0 is the foot of the tower, 1 to 4 are the loose ones
  // and 7 is the top.
  for (const TileId loose : {1, 2, 3, 4}) tile(loose).setMatched(true);
  Wait(2);
  const std::vector<std::string> before = Faces();
  Click("ShuffleOnNoMoreMovesButton");
  player.UntilDealt();
  // In the tower just the top tile is free, so no order of faces helps, and the old faces have to
  // come back with the dialog.
  EXPECT_EQ(Faces(), before);
  EXPECT_TRUE(tile(7).isVisible());
  EXPECT_EQ(dialog(), "NoMoreMovesPopupDialog");
}

TEST_F(Play, AShuffleOfTwoStackedTilesIsSpentButCostsNoTime) {
  Deal(LayoutText(8, 1, {"1..1..1.", "1......."}));
  // This leaves tile 3 on top of tile 0, a pair that can never be free together.
  for (const TileId loose : {1, 2}) tile(loose).setMatched(true);
  Wait(2);
  Click("ShuffleOnNoMoreMovesButton", 1.1);
  EXPECT_TRUE(Find<Renderer>("ShuffleButton/Indicator3/Used")->enabled());
  // The waits alone make 3 seconds; a charged shuffle would show 02:03.
  EXPECT_EQ(TextOf("Timer"), "00:03");
}

TEST_F(Play, ABoardThatCannotBePlayedSaysSoAndLeadsBack) {
  // Two stacked tiles pass as a layout, since their number is even, but the upper one blocks the
  // lower in every deal.
  const std::string deadEnd = LayoutText(2, 1, {"1.", "1."});
  const std::string file = WriteFile("dead_end.xml", deadEnd).string();
  const std::pair<std::string, std::string> kCases[] = {
      {"<board>", "Board 1 cannot be played: it is not XML"},
      {deadEnd, "Board 1 cannot be played: every deal"},
      {file, file + " cannot be played: every deal"},
  };
  DefineScene("LevelSelectScene");
  for (const auto& [layout, fault] : kCases) {
    ExpectError(fault);
    // A board opened from a file is named by its path in the message, the others by their number.
    layout == file ? player.OpenFile(file) : player.Open(layout);
    Until([] { return dialog() == "MessagePopupDialog"; });
    Wait(1);
    Press("MessagePopupDialog/OkButton");
    UntilScene("LevelSelectScene");
  }
  EXPECT_EQ(LevelManager::GetNumberOfWins(1), 0);
}

TEST_F(Play, TheBackKeyDependsOnHowFarTheBoardIs) {
  DefineScene("LevelSelectScene");
  DefineScene("TitleScene");
  // Open doesn't wait for the deal, so the key arrives before play has begun and leaves the board
  // at once.
  player.Open(kRow);
  PressKey(Key::Escape);
  UntilScene("LevelSelectScene");

  Deal(kRow);
  // On a dealt board the key opens the options and then closes them.
  for (const bool shown : {true, false}) {
    PressKey(Key::Pad1);
    EXPECT_EQ(board().optionsDialogController->IsVisible(), shown);
  }
  Wait(1);
  PlaySolution();
  Wait(2);
  // After the win the same key leads to the title instead.
  PressKey(Key::Escape);
  UntilScene("TitleScene");
}

// The help's page on the controls says so too.
TEST_F(Play, TheClockRunsOnUnderTheOptionsAndTheHelp) {
  Deal(kRow);
  PressKey(Key::Escape);
  Wait(1);
  Click("OptionsBoard/HelpButton", 1);
  EXPECT_THAT(TextOf("Page5/Text"),
              testing::HasSubstr("the clock runs on while the options or the help are up"));
  Wait(100);
  // Dealt about two seconds before.
  EXPECT_THAT(TextOf("Timer/Text"), testing::MatchesRegex("01:4[0-3]"));
}

// Left under a dialog, the options would show nothing but their frame, and take the keys unseen.
TEST_F(Play, TheOptionsComeOverWhateverDialogIsUpButNotOverTheWin) {
  const auto optionsShown = [] { return board().optionsDialogController->IsVisible(); };
  const auto shown = [](const char* dialog) {
    // The dialog may not exist at all, which counts as not shown.
    const auto found = Find<ui::GenericDialogController>(dialog);
    return found && found->IsVisible();
  };
  GetStuck();
  // At once, before the last match's second tile has ended its animation.
  Until([] { return dialog() == "NoMoreMovesPopupDialog"; });
  PressKey(Key::Escape);
  Wait(3);
  EXPECT_TRUE(optionsShown());
  EXPECT_FALSE(shown("NoMoreMovesPopupDialog"));
  // The board is still stuck once they go.
  PressKey(Key::Escape);
  Wait(1);
  EXPECT_FALSE(optionsShown());
  EXPECT_TRUE(shown("NoMoreMovesPopupDialog"));
  // But the help takes their place with nothing under it.
  PressKey(Key::Escape);
  Wait(1);
  Click("OptionsBoard/HelpButton", 1);
  EXPECT_FALSE(shown("NoMoreMovesPopupDialog"));

  Deal(kRow);
  Click("ZoomInButton", 1);
  ASSERT_TRUE(shown("ZoomPopupDialog"));
  // The zoom hint has to give way to the options, as the dialog about a stuck board did.
  PressKey(Key::Home);
  EXPECT_TRUE(optionsShown());
  EXPECT_FALSE(shown("ZoomPopupDialog"));

  Deal(kRow);
  PlaySolution();
  Until([] { return dialog() == "EndLevelDialog"; });
  // The win stays up whichever key asks for the options, and their button is gone too.
  for (const Key key : {Key::Home, Key::Menu}) {
    PressKey(key);
    EXPECT_FALSE(optionsShown());
    EXPECT_EQ(dialog(), "EndLevelDialog");
  }
  EXPECT_FALSE(Find("OptionsButton"));
}

TEST_F(Play, ABoardStartsCleanWhateverTheLastSceneLeft) {
  // Both values outlive a scene: a time scale of 0 would hold the game still, and the help flag
  // would claim a dialog that isn't there. The deal has to reset them before the first tap counts.
  Time::SetScale(0);
  BoardScreenController::isHelpDialogVisible = true;
  Deal(kRow);
  player.Play(player.Solution()[0]);
  EXPECT_EQ(TilesLeft(), 2u);
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(Play, TheLoadingScreenOpensTheFirstSceneInPlaceOfAnUnknownOne) {
  DefineScene("TitleScene");
  ExpectError("Nowhere");
  Time::SetScale(0);
  // The scene asked for is not defined, so the error is reported, the title opens instead, and
  // time runs again.
  core::HandOverTo("Nowhere");
  UntilScene("TitleScene");
  EXPECT_EQ(Time::scale(), 1);
}

}  // namespace
}  // namespace game::mahjong
