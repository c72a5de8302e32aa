/*
 * Drives the dialogs with presses, keys and waits, and checks what the player would see and what
 * the screen is told. LoadUi tags its NotingScreen "Screen", so a closing or a click can be read
 * back with Heard, which also empties the list for the next step. The static flag
 * GenericDialogController::isDialogVisible is one for the whole program, so several tests check it
 * beside the dialog's own state. PoppingDialogTest builds its dialogs under an active parent and
 * keeps a handle, because they cannot be found by name while hidden.
 */
#include "core/game_event_manager.h"
#include "core/level_manager.h"
#include "core/scene_hand_over.h"
#include "engine/system/preferences.h"
#include "ui/dialogs/end_level_dialog_controller.h"
#include "ui/dialogs/in_game_dialogs.h"
#include "ui/dialogs/message_dialogs.h"
#include "ui/ui_test.h"

namespace game::ui {
namespace {

using DialogTest = UiTest;

// The parameter 7 reaches NotingScreen::Note as a float and is heard as "7". That tells a closing
// apart from a click, which is heard under the button's name.
const std::string kMessage = R"(
  <Object name="Note" prefab="ui/message_dialog" title="x" height="64">
    <MessageDialogController>
      <dialogClosedFunction targetTag="Screen" functionName="Note" functionParameter="7"/>
    </MessageDialogController>
  </Object>)";

// Under is pressed once before the dialog shows, to prove that it can be hit at all. Only then
// does its silence behind the dialog mean something: of the two later presses just the "7" of the
// closing is heard.
TEST_F(DialogTest, AMessageSwallowsPressesUntilOkAndNeverReboundsIntoView) {
  LoadUi(kMessage + ButtonAt("Under", 45, 0));
  const Handle<MessageDialogController> note = Find<MessageDialogController>();
  Press("Under");
  EXPECT_THAT(Heard(), ElementsAre("Under"));

  note->Show(true, false, "Hello");
  Wait(2);  // Longer than the slide out with which it began.
  EXPECT_EQ(TextOf("Note/Text"), "Hello");
  Press("Under");
  Press("OkButton");
  EXPECT_THAT(Heard(), ElementsAre("7"));
  EXPECT_FALSE(GenericDialogController::isDialogVisible);

  const Handle<Renderer> panel = Find<Renderer>("Note/Panel");
  // The camera shows y from -40 to 40, so a lower edge above 40 means that the panel is out of
  // view. The check runs at each poll until the dialog is inactive, so one bounce back into view
  // fails the test.
  Until([&] {
    EXPECT_GT(panel->bounds().min().y, 40);
    return !note->isActive();
  });
}

// The second slide follows the key at once, with no wait between them, so it begins while the
// first dismissal is still fresh.
TEST_F(DialogTest, ADismissedDialogIsSeenWhenItSlidesInAgain) {
  LoadUi(kMessage);
  const Handle<MessageDialogController> note = Find<MessageDialogController>();
  note->SlideToShow();
  PressKey(Key::Return);
  note->SlideToShow();
  EXPECT_TRUE(Find<Renderer>("Note/Panel")->enabled());
}

// The flag is static and outlives the dialog's object, so loading another scene over an open
// dialog has to clear it.
TEST_F(DialogTest, TheFlagsGoWithTheScene) {
  LoadUi(kMessage);
  Find<MessageDialogController>()->SlideToShow();
  LoadUi("");
  EXPECT_FALSE(GenericDialogController::isDialogVisible);
}

// Without a functionParameter, Note is told 0, so each answer is heard as "0" and the answer
// itself has to be read from isYes.
TEST_F(DialogTest, AQuestionPassesOnItsAnswerAndWaitsToBeHidden) {
  LoadUi(R"(<Object name="Question" prefab="ui/yes_no_dialog" title="x"><YesNoDialogController>
      <dialogClosedFunction targetTag="Screen" functionName="Note"/>
    </YesNoDialogController></Object>)");
  const Handle<YesNoDialogController> question = Find<YesNoDialogController>();
  question->Show(true, false, "Sure?");
  Wait(0.5);
  // The round ends on yes, so that isYes is true when the next Show has to set it back to false.
  for (const bool answer : {true, false, true}) {
    Press(answer ? "YesButton" : "NoButton");
    EXPECT_THAT(Heard(), ElementsAre("0"));
    EXPECT_EQ(question->isYes, answer);
    EXPECT_TRUE(question->IsVisible());
  }
  question->Show(true, false, "Really?");
  EXPECT_FALSE(question->isYes);
}

// The second round shows the same dialog again after it was closed by the button, so it also
// proves that a closed refusal can return.
TEST_F(DialogTest, ARefusalShowsWhateverItIsToldAndClosesByButtonOrKey) {
  LoadUi(R"(<Object name="Refusal" prefab="menus/cant_play_dialog"/>)");
  const Handle<CantPlayLevelDialogController> refusal = Find<CantPlayLevelDialogController>();
  for (const bool byKey : {false, true}) {
    refusal->Show(false, false, "Not yet");
    Wait(0.5);
    EXPECT_EQ(TextOf("Refusal/Text"), "Not yet");
    EXPECT_NEAR(refusal->object().position().y, 0, 0.01);
    byKey ? PressKey(Key::Return) : Press("OkButton");
    Wait(2);
    EXPECT_FALSE(refusal->isActive() || GenericDialogController::isDialogVisible) << byKey;
  }
}

// Fixture for dialogs that are hidden when their scene starts and are then shown and hidden in
// place.
class PoppingDialogTest : public UiTest {
 protected:
  /// Such a dialog is inactive from its first frame on.
  template <class Dialog>
  Handle<Dialog> LoadDialog(const std::string& content) {
    // Find gives nothing for an inactive object, so the dialog gets a parent that stays active,
    // and is fetched from that parent's children.
    LoadUi(R"(<Object name="Dialogs">
        <Object name="D" prefab="ui/dialog" title="x" position="0 0 -60">)" +
           content + "</Object></Object>");
    return Find("Dialogs")->GetInChildren<Dialog>();
  }

  // The handler ".." is the button's parent, so the click goes to the dialog around it and not to
  // the screen.
  static std::string OwnButton(std::string_view name, float y) {
    return fmt::format(
        R"(<Object name="{}" prefab="ui/text_button" label="x" handler=".." position="0 {}"/>)",
        name, y);
  }

  // The level number is set before the load, and the results take the next level from it: 4
  // unlocks 5. Two stars stand against three sounds, which lets a test ask for more stars than
  // there are.
  Handle<EndLevelDialogController> LoadResults() {
    core::LevelManager::levelNo = 4;
    return LoadDialog<EndLevelDialogController>(
        R"(<EndLevelDialogController minimumScoreToContinue="10" starsArrayList="Star1, Star2"
               starSounds="ui/star_1, ui/star_2, ui/star_3"/>
           <Object name="YouWinText"><RichText/><PulsationScript/></Object>
           <Object name="MessageText"><RichText/></Object>
           <Object name="ScoreText"><RichText/><CountingText/></Object>
           <Object name="BestScoreText"><RichText/><CountingText/><EndStarScript/></Object>
           <Repeat var="n" from="1" to="2">
             <Object name="Star${n}" scale="2"><SpriteRenderer/><EndStarScript/></Object>
           </Repeat>)" +
        OwnButton("RestartButton", 8) + OwnButton("ContinueButton", 0) +
        OwnButton("QuitButton", -8));
  }
};

TEST_F(PoppingDialogTest, IsHiddenBeforeTheFirstPictureOfItsScene) {
  DefineScene("Next", R"(<Object name="D"><GenericDialogController/></Object>)");
  LoadUi("");
  Scenes::Load("Next");
  // One frame is all the new scene gets, so the dialog has to be gone by the end of it.
  Frames(1);
  ASSERT_EQ(Scenes::current(), "Next");
  EXPECT_FALSE(Find("D"));
}

// A hide takes more than 0.3 s and at most 0.6 s to make the dialog inactive. The second Show
// falls inside that time, and the wait of 1 s after it is long enough for a hide left pending to
// strike. The last hide proves that hiding still works afterwards.
TEST_F(PoppingDialogTest, ShowingCancelsAPendingHide) {
  const auto dialog = LoadDialog<GenericDialogController>("<GenericDialogController/>");
  dialog->Show(true, true);
  Wait(1);
  dialog->Show(false, false);
  Wait(0.3);
  EXPECT_TRUE(dialog->isActive());
  dialog->Show(true, false);
  Wait(1);
  EXPECT_TRUE(dialog->isActive() && GenericDialogController::isDialogVisible);
  dialog->Show(false, false);
  Wait(0.6);
  EXPECT_FALSE(dialog->isActive());
}

// Heard waits 0.3 s, after which an ordinary hide still leaves the dialog active in the test
// above. Here it is already inactive, and the screen has heard the click all the same.
TEST_F(PoppingDialogTest, ACloseButtonHidesItAtOnceAndStillReports) {
  const auto dialog = LoadDialog<GenericDialogController>(R"(<GenericDialogController/>
      <Object name="Close" prefab="ui/bodies/text_button"><CloseDialogButton dialog=".."/></Object>)");
  dialog->Show(true, false);
  Press("Close");
  EXPECT_THAT(Heard(), ElementsAre("Close"));
  EXPECT_FALSE(dialog->isActive() || GenericDialogController::isDialogVisible);
}

// The results come in a fixed order, sampled at 0.9, 1.9 and 3.9 s: message, second star, then the
// scores and the way on. Three stars are asked for where two exist, and the run has to reach its
// end regardless.
TEST_F(PoppingDialogTest, ResultsRunThroughMoreStarsThanThereAreAndContinueByKey) {
  DefineScene("LoadingScene");
  const auto results = LoadResults();
  results->Show(true, false);
  results->StartCounting(120, 300, 0, 3, {"First"});
  Wait(0.9);
  EXPECT_EQ(TextOf("MessageText"), "First");
  EXPECT_EQ(TextOf("BestScoreText"), "");
  EXPECT_FALSE(Find<Renderer>("Star2")->enabled());
  Wait(1);
  EXPECT_TRUE(Find<Renderer>("Star2")->enabled());
  // The score still reads 0 although the second star is out, so the counting comes after the
  // stars.
  EXPECT_EQ(TextOf("ScoreText"), "0");
  EXPECT_FALSE(Find("ContinueButton"));
  Wait(2);
  for (const char* star : {"Star1", "Star2"}) EXPECT_EQ(Find(star)->localScale(), Vec3(2)) << star;
  EXPECT_EQ(TextOf("ScoreText"), "120");
  EXPECT_EQ(TextOf("BestScoreText"), "BEST: 300");
  EXPECT_EQ(core::LevelManager::GetLastUnlockedLevelNumber(), 5);

  // Return is pressed without moving the focus first. The way on leads through LoadingScene, which
  // is why that scene is defined above, with Level5 noted as the one to load next.
  PressKey(Key::Return);
  UntilScene("LoadingScene");
  EXPECT_EQ(core::nextSceneName, "Level5");
}

// The score of 9 is one below the minimumScoreToContinue of 10 in LoadResults. The continue button
// stays away, so the focus has to fall on restart.
TEST_F(PoppingDialogTest, ALostGameCannotBeContinued) {
  const auto results = LoadResults();
  results->Show(true, false);
  results->StartCounting(9, 0, 0, 0, {});
  Wait(2);
  EXPECT_EQ(TextOf("YouWinText"), "GAME OVER");
  EXPECT_FALSE(Find("ContinueButton"));
  EXPECT_EQ(Focused(), "RestartButton");
}

TEST_F(PoppingDialogTest, ALostLevelRestartsItsScene) {
  const auto dialog = LoadDialog<LostLevelDialogController>("<LostLevelDialogController/>" +
                                                            OwnButton("RestartButton", 0));
  dialog->Show(true, false, "");
  Press("RestartButton");
  Wait(0.3);
  // The scene has the same name before and after, so only the emptied handle proves that it was
  // loaded anew.
  EXPECT_FALSE(dialog);
  EXPECT_EQ(Scenes::current(), "TestScene");
}

TEST_F(PoppingDialogTest, OptionsActAndClose) {
  const auto options = LoadDialog<OptionsDialogController>("<OptionsDialogController/>" +
                                                           OwnButton("TurnOffMusicButton", 0));
  options->Show(true);
  Wait(1);
  Press("TurnOffMusicButton");
  Wait(1);
  EXPECT_EQ(Preferences::GetString("musicIsOn"), "false");
  EXPECT_FALSE(options->isActive());
}

// Each showing needs its own first tap or its own wait before a tap closes it. The middle round
// waits 1.1 s in place of the first tap, and the last one taps again, so a readiness left over
// from an earlier showing would close it too soon.
TEST_F(PoppingDialogTest, EachShowingOfTheTutorialWaitsForASecondTapOrASecond) {
  const auto tutorial = LoadDialog<TutorialDialogsController>(R"(
      <TutorialDialogsController/><BoxCollider size="50 50 1"/>
      <Object name="One"/><Object name="Two"/><Object name="CloseIcon"/>)");
  // Counts pauses less unpauses: 1 while the tutorial is up and 0 once it has closed. A pause
  // raised twice or never taken back would show in the next round as well.
  int pauses = 0;
  core::GameEventManager::GamePause.Add(tutorial.get(), [&] { ++pauses; });
  core::GameEventManager::GameUnpause.Add(tutorial.get(), [&] { --pauses; });
  for (const bool waits : {false, true, false}) {
    tutorial->Show(true, false, "Two");
    EXPECT_TRUE(Find("Two") && Find("CloseIcon") && !Find("One"));
    waits ? Wait(1.1) : Press("D");
    EXPECT_EQ(pauses, 1);
    Press("D");
    EXPECT_EQ(pauses, 0);
    EXPECT_FALSE(tutorial->isActive());
  }
}

}  // namespace
}  // namespace game::ui
