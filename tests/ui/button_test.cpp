/*
 * Drives buttons and menus with the pointer, keys and the stick, and checks which clicks come out
 * and where the focus stands. A test loads a small scene from inline XML, sends its input, and
 * reads Heard() for the clicks or Focused() for the focused button, which is empty while there is
 * none. Where a test reads Heard() twice, it expects just the clicks since the last reading.
 */
#include "core/level_manager.h"
#include "engine/system/preferences.h"
#include "ui/buttons/ggui_button.h"
#include "ui/buttons/level_buttons.h"
#include "ui/dialogs/message_dialogs.h"
#include "ui/ui_test.h"

namespace game::ui {
namespace {

class ButtonTest : public UiTest {
 protected:
  void LoadButton(std::string_view type, std::string_view name = "B", std::string_view more = "") {
    LoadUi(fmt::format(R"(<Object name="{}" prefab="ui/bodies/text_button"><{}/>{}</Object>)", name,
                       type, more));
  }
};

TEST_F(ButtonTest, EachKindHasItsOwnIdeaOfAClick) {
  struct Case {
    const char* type;
    double heldSeconds;
    float movedPixels;
    bool clicks;
  };
  // RubberButton still clicks after 2 seconds and 19 pixels, but not after 3.1 seconds or 20
  // pixels. The three kinds tried with 40 pixels click all the same, and GoButton stays silent
  // even on a short press.
  for (const Case& c : {Case{"RubberButton", 2, 19, true},
                        {"RubberButton", 3.1, 0, false},
                        {"RubberButton", 0.6, 20, false},
                        {"GenericButton", 3.1, 40, true},
                        {"OptionsButton", 3.1, 40, true},
                        {"ToggleButton", 0.6, 40, true},
                        {"InfoButton", 0.1, 0, true},
                        {"GoButton", 0.1, 0, false}}) {
    LoadButton(c.type);
    Drag({640, 400}, {640 + c.movedPixels, 400}, c.heldSeconds);
    EXPECT_EQ(Heard().size(), c.clicks ? 1u : 0u) << c.type << " " << c.heldSeconds;
  }
}

TEST_F(ButtonTest, ShowsThePressAndClicksWhilePaused) {
  for (const char* type : {"GenericButton", "RubberButton"}) {
    LoadButton(type);
    // With time stopped, the press and the pulse have to run on unscaled time.
    Time::SetScale(0);
    PointerDown({640, 400});
    EXPECT_TRUE(Find("B/DownState")) << type;
    PointerUp({640, 400});
    EXPECT_THAT(Heard(), ElementsAre("B")) << type;
    EXPECT_EQ(Find("B")->localScale(), Vec3(1)) << type;
  }
}

TEST_F(ButtonTest, APulseThatIsCutShortDoesNotClickLater) {
  LoadButton("RubberButton");
  Object& button = *Find("B");
  Press("B");
  button.SetActive(false);
  button.SetActive(true);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(button.localScale(), Vec3(1));
}

TEST_F(ButtonTest, APressThatIsCutShortDoesNotSwallowTheNext) {
  LoadButton("RubberButton");
  Object& button = *Find("B");
  PointerDown({640, 400});
  button.SetActive(false);
  // The release comes while the button is inactive, so it cannot be what ends the press.
  PointerUp({640, 400});
  Wait(4);
  button.SetActive(true);
  EXPECT_FALSE(Find("B/DownState"));
  Press("B");
  EXPECT_THAT(Heard(), ElementsAre("B"));
}

TEST_F(ButtonTest, AnImmediateModeButtonRaisesItsEventInsideItsRectangle) {
  LoadUi(R"(<Object name="G"><GGUIButton position="100 100 200 80"/></Object>)");
  int presses = 0;
  Find<GGUIButton>()->OnPressDelegate.Add(Find("G").get(), [&] { ++presses; });
  // The rectangle spans 100 to 300 across and 100 to 180 down, so the first tap is inside and the
  // second below it.
  Tap({150, 130});
  Tap({150, 300});
  EXPECT_EQ(presses, 1);
}

TEST_F(ButtonTest, SoundSwitchShowsAndStoresTheSetting) {
  LoadUi(
      R"(<Object name="S" prefab="ui/bodies/switch" label="x" icon=""><SoundToggleButton/></Object>)");
  EXPECT_TRUE(Find("S/On"));
  Press("S");
  EXPECT_TRUE(Find("S/Off") && !Find("S/On"));
  EXPECT_EQ(Preferences::GetString("soundIsOn"), "false");
}

TEST_F(ButtonTest, LevelButtonShowsItsRecordAndOpensItsLevelUnlessLocked) {
  // 83,500 milliseconds are 83 whole seconds, shown as 01:23. The record is saved before the
  // button loads.
  core::LevelManager::SaveIfBestTimeMiliseconds(7, 83'500);
  DefineScene("TileSelectScreen");
  LoadButton("LevelButton", "7", R"(<Object name="TimeText"><TextMesh/></Object>)");
  EXPECT_EQ(TextOf("TimeText"), "01:23");

  Find<LevelButton>()->isLocked = true;
  Press("7");
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(core::LevelManager::levelNo, -1);

  Find<LevelButton>()->PlayUnlockSequence();
  Press("7");
  UntilScene("TileSelectScreen");
  EXPECT_EQ(core::LevelManager::levelNo, 7);
}

TEST_F(ButtonTest, DifficultyButtonShowsItsWinRate) {
  LoadButton(R"(DifficultyButton difficultyLevel="2")", "B",
             R"(<Object name="RatioText"><TextMesh text="x"/></Object>
                <Object name="PercentText"><TextMesh text="x"/></Object>)");
  const auto shown = [this] {
    Find<DifficultyButton>()->UpdateWinRate();
    return TextOf("RatioText") + "|" + TextOf("PercentText");
  };
  // Without a game there is no rate, and both texts are empty. Later, two wins out of three make
  // 66.7, rounded to 67.
  EXPECT_EQ(shown(), "|");
  core::LevelManager::AddLosingGame(2);
  EXPECT_EQ(shown(), "1 PLAY|WIN RATE:0%");
  core::LevelManager::AddWinningGame(2);
  core::LevelManager::AddWinningGame(2);
  EXPECT_EQ(shown(), "3 PLAYS|WIN RATE:67%");
}

class FocusTest : public UiTest {
 protected:
  /// A B C above D, which stands under B.
  void LoadMenu(const std::string& more = "") {
    LoadUi(R"(<Object name="Menu"><ButtonController tabByPosition="true"/>)" +
           ButtonAt("A", -30, 0) + ButtonAt("B", 0, 0) + ButtonAt("C", 30, 0) +
           ButtonAt("D", 0, -10) + "</Object>" + more);
  }
};

TEST_F(FocusTest, MovesByPositionSkipsWhatIsDisabledAndStaysAtTheEdge) {
  LoadMenu();
  // The path begins with the first focus, A. Left stays at the edge, Right leads to B, PadDown to
  // D, Down stays, Up returns to B and Right ends on C.
  std::string path = Focused();
  for (Key key : {Key::Left, Key::Right, Key::PadDown, Key::Down, Key::Up, Key::Right}) {
    PressKey(key);
    path += Focused();
  }
  EXPECT_EQ(path, "AABDDBC");

  Find<GenericButton>("B")->Enable(false);
  Find("D")->SetActive(false);
  // From C, Left passes over the disabled B and reaches A, which Pad0 then presses.
  PressKeys({Key::Left, Key::Pad0});
  EXPECT_THAT(Heard(), ElementsAre("A"));
}

TEST_F(FocusTest, WrittenListsFallBackOnTheOtherAxisAndAHeldStickRepeats) {
  std::string buttons;
  // A ring by way of down alone: 0 leads to 1, and 3 back to 0. The stick is pushed right, where
  // no list is written, and so follows the ring.
  for (int n = 0; n < 4; ++n) {
    buttons += fmt::format(R"(<Object name="{}" prefab="ui/bodies/text_button">
        <GenericButton tabbingDown="../{}"/></Object>)",
                           n, (n + 1) % 4);
  }
  LoadUi(R"(<Object name="Menu"><ButtonController/>)" + buttons + "</Object>");
  TiltStick({1, 0});
  Wait(0.15);
  EXPECT_EQ(Focused(), "1");
  // One move after 0.15 seconds and a second by 0.25 show the repeat of a held stick.
  Wait(0.1);
  EXPECT_EQ(Focused(), "2");
}

TEST_F(FocusTest, ThePointerHidesItAndAnArrowBringsItBack) {
  LoadMenu();
  Press("C");
  // Nothing has the focus after a pointer press, so Return adds no second click.
  PressKey(Key::Return);
  EXPECT_THAT(Heard(), ElementsAre("C"));
  EXPECT_EQ(Focused(), "");

  LoadMenu();  // This one begins without a focused button.
  PressKey(Key::Left);
  EXPECT_EQ(Focused(), "A");
}

TEST_F(FocusTest, BackFromThePointerTheFocusWaitsForAMoveFromWhereItWas) {
  LoadMenu();
  PressKey(Key::Right);
  Press("D");
  TiltStick({0.5f, 0});  // Enough to leave touch mode, too little to move.
  Wait(0.3);
  EXPECT_EQ(Focused(), "");
  // The move starts from B, where the focus was, and not from D, which the pointer pressed.
  TiltStick({1, 0});
  Frames(1);
  EXPECT_EQ(Focused(), "C");
}

TEST_F(FocusTest, ABoardHasTheKeysOnlyWhileItShows) {
  LoadMenu(R"(<Object name="Board" prefab="ui/title_options_board"/>)");
  Frames(1);
  EXPECT_EQ(Focused(), "A");

  // While the board shows, Return goes to its button and not to A, which gets the focus back after
  // Hide.
  Find<SectionController>("Board")->Show();
  PressKey(Key::Return);
  EXPECT_THAT(Heard(), ElementsAre("CloseOptionsDialogButton"));
  EXPECT_EQ(Focused(), "CloseOptionsDialogButton");

  Find<SectionController>("Board")->Hide();
  PressKey(Key::Return);
  EXPECT_THAT(Heard(), ElementsAre("A"));
  EXPECT_EQ(Focused(), "A");
}

TEST_F(FocusTest, ThePressThatClosesADialogDoesNotReachTheMenu) {
  // The dialog comes first in the scene, so it is gone by the time the menu looks.
  LoadUi(R"(<Object name="Note" prefab="ui/message_dialog" title="x"/>
            <Object name="Menu"><ButtonController/>)" +
         ButtonAt("A", 0, 0) + "</Object>");
  Find<MessageDialogController>()->SlideToShow();
  Frames(1);
  EXPECT_EQ(Focused(), "OkButton");
  // One Return closes the dialog and must not also click A; the next one does.
  PressKey(Key::Return);
  EXPECT_FALSE(Find("Note"));
  EXPECT_THAT(Heard(), IsEmpty());
  PressKey(Key::Return);
  EXPECT_THAT(Heard(), ElementsAre("A"));
}

}  // namespace
}  // namespace game::ui
