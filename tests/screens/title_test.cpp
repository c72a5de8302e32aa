/*
 * These tests play the title scene as a user would: the fixture enters the scene, sends clicks and
 * keys, and the checks ask which boards are shown, what has the focus and which links or ads were
 * asked for. Boards are named by their object names, so a renamed object breaks a test here even
 * when the screen still works. What a test configures through Settings or Preferences is set
 * before the part of the screen that reads it comes up. One test drives the application through
 * its text commands instead, and the last one compares captured pictures.
 */
#include <set>
#include <sstream>

#include "app/driver.h"
#include "core/level_manager.h"
#include "core/music_manager.h"
#include "engine/scene/time.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "engine/system/screen.h"
#include "engine/system/settings.h"
#include "screens/screens_test.h"
#include "screens/title/title_screen_controller.h"
#include "services/game_services/game_services_manager.h"
#include "ui/planes/swiping_plane.h"

namespace game::screens {
namespace {

using testing::ElementsAre;

// Three object names or paths, as Click and IsShown take them: what opens the board, the board,
// and what closes it.
struct Board {
  const char* opener;
  const char* name;
  const char* closer;
};

// "HomeButton" closes two of these boards; the row for InfoBoard gives it with its parent's path.
constexpr Board kBoards[] = {
    {"HelpIcon", "HelpBoard", "CloseHelpDialogButton"},
    {"InfoIcon", "InfoBoard", "InfoBoard/HomeButton"},
    {"OptionsIcon", "OptionsBoard", "CloseOptionsDialogButton"},
    {"ChallengesButton", "LevelSelectBoard", "HomeButton"},
};

using Title = ScreensTest;

TEST_F(Title, EveryBoardOpensAndClosesByItsButtonAndByTheBackKeys) {
  Enter("TitleScene");
  for (const Board& board : kBoards) {
    // The empty optional comes first and stands for the closing button, so each board is opened
    // three times: closed once by its button, once by Escape and once by Pad1.
    for (const auto key : std::initializer_list<std::optional<Key>>{{}, Key::Escape, Key::Pad1}) {
      SCOPED_TRACE(board.name);
      Click(board.opener);
      ASSERT_TRUE(IsShown(board.name));
      EXPECT_FALSE(Find("TitleBoard"));
      key ? Keys({*key}) : Click(board.closer);
      EXPECT_FALSE(IsShown(board.name));
      ASSERT_TRUE(IsShown("TitleBoard"));
      ASSERT_FALSE(Application::isQuitting());
    }
  }
}

TEST_F(Title, EscapeQuitsFromTheTitleBoardButNotBetweenTwoBoards) {
  Enter("TitleScene");
  Click("OptionsIcon");
  // This Escape leaves the options. The two back keys after it must be swallowed, and the next
  // Escape, pressed with the title board back, must quit.
  PressKey(Key::Escape);
  Keys({Key::Escape, Key::Pad1});
  ASSERT_FALSE(Application::isQuitting());
  PressKey(Key::Escape);
  EXPECT_TRUE(Application::isQuitting());
}

TEST_F(Title, KeysAloneOrAGamepadAloneWorkEveryBoard) {
  using enum Key;
  // Both arrays list their six keys in the order of the bindings, so one walk serves keyboard and
  // gamepad alike. The scene is entered anew for the second array, as the walk counts on the
  // starting focus.
  for (const auto& [left, right, up, down, select, back] :
       {std::array{Left, Right, Up, Down, Return, Escape},
        std::array{PadLeft, PadRight, PadUp, PadDown, Pad0, Pad1}}) {
    Enter("TitleScene");
    // Each pair holds a key and the name that must have the focus after it. The steps build on
    // each other: a step put in or taken out changes where all the later ones start.
    const std::vector<std::pair<Key, std::string>> walk{
        {left, "HelpIcon"},
        {select, "CloseHelpDialogButton"},
        {right, "CloseHelpDialogButton"},
        {down, "PrivacyButton"},
        {left, "AcknowledgementsButton"},
        {select, ""},  // The canvas has a focus of its own.
        {select, "AcknowledgementsButton"},
        {back, "HelpIcon"},
        {right, "PlayButton"},
        {right, "OptionsIcon"},
        {select, "CloseOptionsDialogButton"},
        {up, "ResetGameButton"},
        {back, "OptionsIcon"},
        {down, "PlayButton"},
        {down, "ArcadeButton"},
        {down, "InfoIcon"},
        {select, "HomeButton"},
        {select, "InfoIcon"},
        {right, "QuitButton"},
        {up, "ChallengesButton"},
        {select, "1"},
        {back, "ChallengesButton"},
    };
    // The step is raised only after the focus check, so a failure prints it counted from zero. It
    // reaches 5 after the fifth press, the one that lands on "AcknowledgementsButton".
    for (int step = 0; const auto& [key, focused] : walk) {
      Keys({key});
      ASSERT_EQ(Focused(), focused) << "step " << step;
      // Only the one press on "Done" has turned a page.
      if (++step == 5) {
        EXPECT_EQ(Find<ui::SwipingPlane>("HelpScrollingPlane")->currentPageIndex, 1);
      }
    }
  }
}

TEST_F(Title, AConfirmationHoldsTheButtonsAndTakesTheBackKey) {
  Enter("TitleScene");
  Click("HelpIcon");
  Click("AcknowledgementsButton");
  EXPECT_THAT(TextOf("AcknowledgementDialog/Text"), testing::HasSubstr("Quicksand"));
  // With the acknowledgements open, neither the button nor the Right key may turn the page behind
  // them, so the index stays 0. Escape then closes only the dialog, and the help board is still
  // there to be closed by its own button.
  Click("NextButton");
  Keys({Key::Right});
  EXPECT_EQ(Find<ui::SwipingPlane>("HelpScrollingPlane")->currentPageIndex, 0);
  Keys({Key::Escape});
  EXPECT_TRUE(IsShown("HelpBoard"));
  Click("CloseHelpDialogButton");
  EXPECT_TRUE(IsShown("TitleBoard"));
}

TEST_F(Title, TheCornerIconsFollowAResizeAfterABoardAndKeepInFromATelevisionsEdge) {
  // Measures an icon from the upper corner on its side, -1 for left and 1 for right, with the view
  // 40 units high above its centre. At 2520 by 1080 the half width is 40 * 2520 / 1080, about
  // 93.3, so offsets taken at different window shapes can be compared.
  const auto cornerOffset = [](const char* icon, float side) {
    const float halfWidth = 40.0f * Screen::width() / Screen::height();
    return Vec2(Find(icon)->position()) - Vec2(side * halfWidth, 40);
  };
  Enter("TitleScene");
  const Vec2 help = cornerOffset("HelpIcon", -1);
  const Vec2 options = cornerOffset("OptionsIcon", 1);
  EXPECT_NEAR(help.y, -3.5f - 4.8f * 3.5f, 0.01f);

  Click("InfoIcon");
  Click("InfoBoard/HomeButton");
  // Set after the first offsets were taken, so that they serve as the reference. Both icons must
  // then sit 0.2 lower and closer to the middle: the left one by 0.5, the right one by 0.3.
  Settings::Set("deviceModel", "AFTB");
  Resize(2520, 1080);
  EXPECT_LT(distance(cornerOffset("HelpIcon", -1), help + Vec2(0.5f, -0.2f)), 0.01f);
  EXPECT_LT(distance(cornerOffset("OptionsIcon", 1), options + Vec2(-0.3f, -0.2f)), 0.01f);
}

TEST_F(Title, AdsFollowTheVisits) {
  // A reference to the running record, taken before the scene is entered so that the requests made
  // on entry are in it.
  auto& ads = AdRequests::Record();
  Enter("TitleScene");
  EXPECT_THAT(ads, testing::Contains("top"));

  for (const auto& [opener, visits, ad] :
       {std::tuple{"HelpIcon", 7, "forced"}, {"ChallengesButton", 5, "asked"}}) {
    ads.clear();
    // The record is cleared once per board and not per visit. For "HelpIcon" it must stay empty
    // through visit 6, hold one "forced" at visit 7 and still just that one at visit 8, which
    // shows that the next visit does not ask again.
    for (int visit = 1; visit <= visits + 1; ++visit) {
      Click(opener);
      Keys({Key::Escape});
      EXPECT_EQ(ads, std::vector<std::string>(visit < visits ? 0 : 1, ad)) << visit;
    }
  }
}

TEST_F(Title, TheHelpOpensThePolicyAndAsksForConsentAgain) {
  Preferences::SetString("GDPR_npa", "npa");
  Settings::Set("appsSiteAddress", "https://example.org");
  Enter("TitleScene");
  Click("HelpIcon");
  Click("PrivacyButton");
  EXPECT_THAT(openedLinks(), ElementsAre(testing::EndsWith("policy.html")));

  auto& ads = AdRequests::Record();
  Click("GDPRButton");
  EXPECT_THAT(ads, ElementsAre("hide", "dispose"));
  // The consent dialog is open, so this Escape must not close the help board behind it. Once the
  // question is answered, the same key does.
  Keys({Key::Escape});
  EXPECT_TRUE(IsShown("HelpBoard"));
  Click("GDPRDialog1/YesButton");
  // The record goes on from the click above: the first two entries are those of opening the
  // dialog, the last three come from the answer.
  EXPECT_THAT(ads, ElementsAre("hide", "dispose", "dispose", "set up", "top"));
  Keys({Key::Escape});
  EXPECT_TRUE(IsShown("TitleBoard"));
}

TEST_F(Title, LinksAndGameServicesShowOnlyWhenTheyAreConfigured) {
  Enter("TitleScene");
  EXPECT_FALSE(Find("TwitterIcon") || Find("FacebookIcon") || Find("LeaderboardButton"));

  Restart();
  Settings::Set("secondSocialAddress", "https://example.org/social");
  Settings::Set("gameServicesProvider", "game_circle");
  Enter("TitleScene");
  Click("LeaderboardButton");
  EXPECT_THAT(log().lines(LogLevel::Info), testing::Contains("GameCircleProxy::SignIn"));
  EXPECT_FALSE(Find("CantLoginToGameServiceslDialog"));
  // Reports the failure by hand, since the dialog may appear only once signing in has failed and
  // not on the click itself.
  services::GameServicesManager::GetInstance()->OnSignInFailed();
  EXPECT_TRUE(Find("CantLoginToGameServiceslDialog"));

  Click("InfoIcon");
  Click("FacebookIcon");
  EXPECT_THAT(openedLinks(), ElementsAre("https://example.org/social"));
  EXPECT_FALSE(core::LevelManager::isCheatMode);
}

TEST_F(Title, APromotionRisesFromTheBottomEdgeAndOpensItsLink) {
  Enter("TitleScene");
  const Texture picture{.width = 300, .height = 100};
  const auto title = Find<TitleScreenController>();
  // The link and the picture are handed over directly, in place of a download. The popup is
  // clicked only after it has had time to rise.
  title->promoURL = "https://example.org/game";
  title->OnPromoImageLoaded(picture);
  Wait(3.5);
  EXPECT_NEAR(Find("PromoPopup")->position().y, -35, 0.01f);
  Click("PromoPopup");
  EXPECT_THAT(openedLinks(), ElementsAre(title->promoURL));
}

TEST_F(Title, VisitsPlayBothTracks) {
  std::set<std::string> tracks;
  for (int visit = 0; visit < 12; ++visit) {
    Load("TitleScene");
    tracks.insert(core::MusicManager::GetInstance()->GetPlayingAudioClip()->name);
  }
  // The set drops repeats and sorts the names, so this holds when both tracks came up in the
  // twelve visits, in whatever order, and no third one did.
  EXPECT_THAT(tracks, ElementsAre("music/title_1", "music/title_2"));
}

TEST_F(Title, TheDebugGestureNeedsBothOfItsHalves) {
  Enter("TitleScene");
  // The first half of the gesture, which alone must not turn the mode on. The second half is ten
  // openings of the options: the tap in the last round has seen nine of them, and only the tap
  // after the loop has seen all ten.
  for (int tap = 0; tap < 25; ++tap) Click("TitlePlane");
  for (int tap = 0; tap < 10; ++tap) {
    Click("TitlePlane");
    EXPECT_FALSE(core::LevelManager::DEBUG_MODE);
    Click("OptionsIcon");
    Click("CloseOptionsDialogButton");
  }
  Click("TitlePlane");
  EXPECT_TRUE(core::LevelManager::DEBUG_MODE);
  EXPECT_FALSE(IsShown("LevelSelectBoard"));
}

// As the loading screen and the board do, whatever the scene that was left did with the clock.
TEST_F(Title, StartsAtTheNormalTimeScale) {
  // Scenes to leave, with the time scale each must have at that moment. The one with 0 gets there
  // by starting a game and opening its options.
  const std::pair<const char*, float> kLeft[] = {{"ArcadeGameScene", 1.5f}, {"gameArcade", 0}};
  for (const auto& [scene, scale] : kLeft) {
    Enter(scene);
    if (scale == 0) {
      Click("Canvas/StartPanel/StartButton");
      Click("OptionsButton");
    }
    ASSERT_EQ(Time::scale(), scale) << scene;
    std::istringstream commands("load TitleScene\ntimescale\nwait 1\ntimescale");
    std::ostringstream answers;
    EXPECT_TRUE(app::Drive(*this, commands, answers));
    // "load" and "wait" answer with a bare "ok", each "timescale" with the value and then "ok".
    // The scale must thus be 1 right after the load and still be 1 a second later.
    EXPECT_EQ(answers.str(), "ok\n1\nok\nok\n1\nok\n") << scene;
  }
}

TEST_F(Title, ThePictureComesToRest) {
  Load("TitleScene");
  Wait(6);
  const Image first = Capture();
  // Any animation that still ran would have to come round in just this time to give the same
  // pixels.
  Wait(1.3);
  EXPECT_TRUE(Capture().pixels == first.pixels);
}

}  // namespace
}  // namespace game::screens
