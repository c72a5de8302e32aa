/*
 * Checks the options board, its sliders and switches, and the confirmations that guard a reset or
 * leaving the game. Changes are made by dragging, pressing or keys, and are read back from
 * Preferences, from the music and sound managers and from the picture.
 * UIEvents::visibleDialogCount is static and counts the confirmations on show, including those
 * still sliding out. Many tests therefore act in the short time between an answer and the end of
 * that slide.
 */
#include <limits>
#include <tuple>

#include "core/level_manager.h"
#include "core/music_manager.h"
#include "core/sound_fx_manager.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "ui/bars/slider_bar.h"
#include "ui/buttons/toggle_button.h"
#include "ui/canvas/ui_events.h"
#include "ui/dialogs/generic_dialog_controller.h"
#include "ui/sections/options_board_controller.h"
#include "ui/ui_test.h"

namespace game::ui {
namespace {

class OptionsTest : public UiTest {
 protected:
  // LevelSelectBoard carries a second NotingScreen, which stands in for the world board that a
  // reset has to tell. It is looked up by its object's name, since the scene's own screen has the
  // same type.
  void LoadOptions() {
    LoadUi(R"(<Object name="Options" prefab="ui/title_options_board"/>
              <Object name="Confirmations" prefab="ui/confirmations"/>
              <Object name="LevelSelectBoard"><NotingScreen/></Object>)");
    Find<OptionsBoardController>()->Show();
    Wait(1);
  }
  // The wait lets the confirmation arrive, so that the next press or key meets it at rest.
  void AskForReset() {
    Press("ResetGameButton");
    Wait(0.6);
  }
};

// The track starts at pixel 600 and is 280 long, so a volume of 0.25 puts the thumb at 670. A drag
// that begins elsewhere on the track changes nothing, and one that ends left of the track stops at
// 0.
TEST_F(OptionsTest, ASliderStartsAtTheStoredVolumeAndFollowsItsThumb) {
  Preferences::SetFloat("musicVolume", 0.25f);
  LoadOptions();
  const Vec2 left(600, Where("MusicVolume/Thumb").y);
  const auto at = [&](float fraction) { return left + Vec2(280 * fraction, 0); };
  EXPECT_NEAR(Where("MusicVolume/Thumb").x, at(0.25f).x, 1);

  Drag(at(0.7f), at(0.9f), 0.2);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("musicVolume"), 0.25f) << "the track is not the thumb";
  Drag(at(0.25f), at(0.75f), 0.2);
  EXPECT_NEAR(Preferences::GetFloat("musicVolume"), 0.75f, 0.01);
  // The fill has to end where the thumb is, also after a drag.
  EXPECT_NEAR(Find<Renderer>("MusicVolume/Fill/Sprite")->bounds().max().x,
              Find("MusicVolume/Thumb")->position().x, 0.1);
  Drag(at(0.75f), at(-0.5f), 0.2);
  // The fallback of -1 tells a stored 0 from a value that is missing.
  EXPECT_EQ(Preferences::GetFloat("musicVolume", -1), 0);
}

// Values out of range go to the nearer end. NaN has no nearer end, so each volume takes its
// default: 0.5 for the music and 1 for the sounds.
TEST_F(OptionsTest, AStoredVolumeIsHeldToNoughtToOne) {
  using Limits = std::numeric_limits<float>;
  // Stored, then as the music and the sound effects take it.
  const std::tuple<float, float, float> cases[] = {{5, 1, 1},
                                                   {3e38f, 1, 1},
                                                   {Limits::infinity(), 1, 1},
                                                   {-2, 0, 0},
                                                   {-Limits::infinity(), 0, 0},
                                                   {Limits::quiet_NaN(), 0.5f, 1}};
  for (const auto& [stored, music, sounds] : cases) {
    // Each case starts afresh and stores its values before the board is loaded, so that they are
    // in place when the volumes are first read.
    Restart();
    Preferences::SetFloat("musicVolume", stored);
    Preferences::SetFloat("soundVolume", stored);
    LoadOptions();
    EXPECT_EQ(core::MusicManager::GetInstance()->globalVolume, music) << stored;
    EXPECT_EQ(core::SoundFxManager::GetInstance()->globalVolume, sounds) << stored;

    const Vec2 left(600, Where("MusicVolume/Thumb").y);
    const auto at = [&](float fraction) { return left + Vec2(280 * fraction, 0); };
    EXPECT_NEAR(Where("MusicVolume/Thumb").x, at(music).x, 1) << stored;
    EXPECT_NEAR(Where("SoundVolume/Thumb").x, at(sounds).x, 1) << stored;
    // The thumb has to be where the volume says and still be draggable, so a bad stored value is
    // replaced by the next drag.
    Drag(at(music), at(0.3f), 0.2);
    EXPECT_NEAR(Preferences::GetFloat("musicVolume"), 0.3f, 0.01) << stored;
  }
}

// From the bottom the board runs reset, vibration, music, sound, and an arrow key moves a volume
// by 0.1. The music goes from 0.5 to 0.6. The sound is already at 1, so Right leaves it there and
// Left gives 0.9; without that limit it would end on 1.
TEST_F(OptionsTest, EverySettingCanBeChangedByKeys) {
  LoadOptions();
  PressKeys({Key::Up, Key::Up, Key::Return, Key::Up, Key::Right, Key::Up, Key::Right, Key::Left});
  EXPECT_FALSE(core::LevelManager::GetEnableVibration());
  EXPECT_FLOAT_EQ(Preferences::GetFloat("musicVolume"), 0.6f);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("soundVolume"), 0.9f);

  PressKeys({Key::Down, Key::Down, Key::Down, Key::Return});
  Wait(0.6);
  // Right moves from the answer that has the focus to yes, and Return gives it. The same Return
  // must not reach the reset button behind, which the count below checks.
  PressKeys({Key::Right, Key::Return});
  EXPECT_EQ(Preferences::GetFloat("soundVolume", 1), 1);
  Wait(1);
  EXPECT_EQ(UIEvents::visibleDialogCount, 0) << "the answer also pressed the reset button";
  EXPECT_EQ(Focused(), "ResetGameButton");
  EXPECT_TRUE(Find("VibrationButton/On")) << "the reset turned it on again";
  // The sliders run from 0 to 100 and the managers from 0 to 1, so 50 here is the 0.5 below.
  EXPECT_EQ(Find<SliderBar>("SoundVolume")->value, 100);
  EXPECT_EQ(Find<SliderBar>("MusicVolume")->value, 50);
  EXPECT_EQ(core::MusicManager::GetInstance()->globalVolume, 0.5f);
}

// The handle is taken before the board is hidden, as an inactive one could not be found by name.
// No and Escape must both leave the coins in place, and only yes may tell the board, exactly once.
TEST_F(OptionsTest, OnlyYesResetsAndItReachesAHiddenWorldBoard) {
  LoadOptions();
  const Handle<NotingScreen> worlds = Find<NotingScreen>("LevelSelectBoard");
  worlds->Deactivate();
  Preferences::SetInt("coins", 5);
  AskForReset();
  Press("NoButton");
  Wait(0.6);
  AskForReset();
  PressKey(Key::Escape);
  Wait(0.6);
  EXPECT_TRUE(Preferences::Has("coins"));

  AskForReset();
  Press("YesButton");
  EXPECT_FALSE(Preferences::Has("coins"));
  EXPECT_THAT(worlds->heard, ElementsAre("UpdateButtons"));
}

TEST_F(OptionsTest, ASwitchStaysAsStoredWhileAConfirmationIsLeaving) {
  LoadOptions();
  AskForReset();
  PressKey(Key::Escape);
  // A quarter of a second is within the slide out: the count test below still finds a dismissed
  // confirmation counted after 0.4 s. The press then changes neither the stored setting nor the
  // picture, which must agree.
  Wait(0.25);
  Press("VibrationButton");
  EXPECT_TRUE(core::LevelManager::GetEnableVibration());
  EXPECT_TRUE(Find("VibrationButton/On"));
}

// Unlike the vibration switch above, a switch on its own does flip during the slide. Its state,
// its picture and its handler must all follow the one press.
TEST_F(OptionsTest, ASwitchFlipsAndTellsItsHandlerWhileAConfirmationIsLeaving) {
  LoadUi(R"(<Object name="S" prefab="ui/switch" label="x" icon=""/>
            <Object name="Confirmations" prefab="ui/confirmations"/>)");
  Find<UIEvents>()->ShowResetGameConfirmDialog();
  Wait(0.6);
  Press("NoButton");
  Wait(0.1);
  // Guards the timing: if the confirmation had already left, the press below would prove nothing.
  ASSERT_GT(UIEvents::visibleDialogCount, 0);
  Press("S");
  EXPECT_THAT(Heard(), ElementsAre("S"));
  EXPECT_TRUE(Find<ToggleButton>("S")->IsOn());
  EXPECT_TRUE(Find("S/On"));
}

// Showing the same confirmation twice counts once, so three calls make 2. Answering it twice also
// takes off just 1, and answers to the exit confirmation, which was not shown, take off nothing,
// not even with a null button.
TEST_F(OptionsTest, TheCountOfConfirmationsStaysBalanced) {
  LoadOptions();
  UIEvents& events = *Find<UIEvents>();
  // A bare object of that name is handed to the handlers as the button clicked, so they can be
  // called out of turn.
  Object& no = CreateObject("NoButton");
  events.ShowResetGameConfirmDialog();
  events.ShowResetGameConfirmDialog();
  events.ShowAcknowlegmentDialog();
  EXPECT_EQ(UIEvents::visibleDialogCount, 2);

  events.ResetGameConfirmDialogEvent(&no);
  events.ResetGameConfirmDialogEvent(&no);
  events.ExitConfirmDialogEvent(&no);
  events.ExitConfirmDialogEvent(nullptr);
  // The count falls only when the slide out is over, between 0.4 and 0.6 s after the answer.
  Wait(0.4);
  EXPECT_EQ(UIEvents::visibleDialogCount, 2);
  Wait(0.2);
  EXPECT_EQ(UIEvents::visibleDialogCount, 1);
}

// The scene is replaced once with the question open and once while it slides out after an answer.
// Both still count 1, and if that stayed behind, the button in the next scene would not be heard.
TEST_F(OptionsTest, ASceneTakesItsShareOfTheCountWithIt) {
  for (const bool isAnswered : {false, true}) {
    LoadOptions();
    AskForReset();
    if (isAnswered) Press("NoButton");
    ASSERT_EQ(UIEvents::visibleDialogCount, 1);
    LoadUi(ButtonAt("B", 0, 0));
    EXPECT_FALSE(GenericDialogController::isDialogVisible);
    Press("B");
    EXPECT_THAT(Heard(), ElementsAre("B"));
  }
}

// An EscapeEvent with a scene name loads it directly, while one that leaves the application first
// asks, and quits only on yes.
TEST_F(OptionsTest, TheBackKeyAsksBeforeLeavingOrLoadsAScene) {
  DefineScene("Elsewhere");
  LoadUi(R"(<Object name="Back"><EscapeEvent sceneName="Elsewhere"/></Object>)");
  PressKey(Key::Escape);
  UntilScene("Elsewhere");

  LoadUi(R"(<Object name="Confirmations" prefab="ui/confirmations"/>
            <Object name="Back"><EscapeEvent leaveTheApplication="true"/></Object>)");
  PressKey(Key::Escape);
  Wait(0.5);
  EXPECT_FALSE(Application::isQuitting());
  Press("YesButton");
  EXPECT_TRUE(Application::isQuitting());
}

}  // namespace
}  // namespace game::ui
