/*
 * Tests the help, the won game and the gallery, and measures whether buttons and headers stay
 * clear of edges, banners and panel borders. A test enters a scene, clicks its way to a board if
 * it needs one, and then reads the state of objects or their bounds. Layout is measured only after
 * a resize or page turn has settled, since bounds taken during a slide would be those of a passing
 * position. Positions in the world go through the camera that shows the object before they are
 * compared with the screen.
 */
#include "core/sound_fx_manager.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/system/screen.h"
#include "engine/system/settings.h"
#include "screens/screens_test.h"
#include "ui/planes/swiping_plane.h"
#include "ui/sections/screen_controller.h"

namespace game::screens {
namespace {

using SideScreens = ScreensTest;

TEST_F(SideScreens, TheHelpSceneTurnsByKeysAndSpeaksOfTheDevice) {
  for (const bool isTV : {false, true}) {
    // Set before the scene is entered, so that the scene can pick the matching text for its fifth
    // page.
    Settings::Set("deviceModel", isTV ? "AFTB" : "Desktop");
    Enter("HelpScene");
    EXPECT_EQ(Find("Page5/TV") != nullptr, isTV);
    EXPECT_EQ(Find("Page5/NonTV") != nullptr, !isTV);
    EXPECT_FALSE(Find("ThanksButton"));
    // The page in view lies at x = 0. Two steps to the right, one by gamepad and one by keyboard,
    // bring the third page there, while the focus stays on BackButton.
    EXPECT_NEAR(Find("Page1")->position().x, 0, 0.01f);
    Keys({Key::PadRight, Key::Right});
    EXPECT_NEAR(Find("Page3")->position().x, 0, 0.01f);
    EXPECT_EQ(Focused(), "BackButton");

    Enter("TitleScene");
    Click("HelpIcon");
    EXPECT_EQ(Find("Page5/TV") != nullptr, isTV) << "on the title's help board";
  }
}

// The panel's art keeps a margin for its shadow around the face that it draws.
TEST_F(SideScreens, TheHelpBoardsButtonsLieOnItsPanelAtEveryShape) {
  constexpr float kPanelMargin = 2.4f;
  const std::vector<std::vector<std::string>> views{{"TitleScene", "HelpIcon"},
                                                    {"GameScene", "OptionsButton", "HelpButton"}};
  for (const auto& view : views) {
    Enter(view.front());
    // The first entry is the scene and the others are the buttons to click, in order, until the
    // board is open.
    for (const std::string& button : std::span(view).subspan(1)) Click(button);
    for (const auto& [width, height] : {std::pair{1024, 768}, {2520, 1080}}) {
      Resize(width, height);
      for (const int page : {1, 3}) {
        SCOPED_TRACE(fmt::format("{} {}x{} page {}", view.front(), width, height, page));
        Find<ui::SwipingPlane>("HelpScrollingPlane")->FocusToPageNumber(page);
        Settle();
        Object& board = *Find("HelpBoard");
        const Bounds panel = board.Child<Renderer>("Panel")->bounds();
        // Draws the panel's bounds in by the margin on all four sides: a panel from -50 to 50
        // leaves -47.6 to 47.6 for the buttons.
        const Vec3 low = panel.min() + Vec3(kPanelMargin, kPanelMargin, 0);
        const Vec3 high = panel.max() - Vec3(kPanelMargin, kPanelMargin, 0);
        int count = 0;
        for (ui::GenericButton* button : board.GetAllInChildren<ui::GenericButton>()) {
          if (!button->object().isActive()) continue;
          // The ring is measured and not the button's face, so the mark of the focus has to stay
          // on the panel as well.
          const Bounds ring = button->object().Child<Renderer>("Highlighter")->bounds();
          EXPECT_TRUE(ring.min().x >= low.x && ring.min().y >= low.y && ring.max().x <= high.x &&
                      ring.max().y <= high.y)
              << button->name();
          ++count;
        }
        // The count keeps the loop from passing because it found too few buttons. The title's
        // board has one link more than the game's, and page 1 has one button fewer than page 3: 5
        // and 6 on the title, 4 and 5 in the game.
        const int links = view.front() == "TitleScene" ? 3 : 2;
        EXPECT_EQ(count, links + (page == 1 ? 2 : 3));
      }
    }
  }
}

TEST_F(SideScreens, TheGameIsWonToBothSounds) {
  // Load without the wait that Enter adds, so the sounds are looked for while they have only just
  // begun.
  Load("GameWonScene");
  for (const char* sound : {"ui/game_won", "board/cheer_1"}) {
    EXPECT_TRUE(core::SoundFxManager::GetInstance()->IsPlaying(AudioClip::Load(sound))) << sound;
  }
}

TEST_F(SideScreens, TheGallerysExhibitsRunWithoutAnError) {
  Enter("GalleryScene");
  Press("ScoresButton");
  // The popup is short-lived: it is read after 0.4 seconds and must be gone after the longer wait
  // for the stars.
  Wait(0.4);
  EXPECT_EQ(TextOf("ScorePopup"), "100");
  Click("StarsButton");
  Wait(7);
  EXPECT_FALSE(Find("ScorePopup"));
  EXPECT_GT(Find("Stars/Star3")->localScale().x, 0.6f);

  Click("WidgetsButton");
  // The order matters: a section or dialog is opened by the button in front of its own CloseButton
  // or OkButton, and the run ends on the title.
  for (const char* button :
       {"InfoButton", "GoButton", "CountButton", "SectionButton", "Section/CloseButton",
        "CanvasHelpButton", "HelpDialog/OkButton", "CanvasOptionsButton", "OptionsDialog/OkButton",
        "WindButton", "KeyboardButton", "CarryButton"}) {
    Click(button);
  }
  EXPECT_EQ(Scenes::current(), "TitleScene");
}

TEST_F(SideScreens, ABannerLiesAboveEveryHeaderAndGivesItsRoomBackToTheGame) {
  Settings::Set("adTestMode", "true");
  const auto expectBelowBanner = [this](std::string_view path) {
    const Bounds box = Find(path)->GetInChildren<Renderer>()->bounds();
    const float top = Camera::Showing(*Find(path))->WorldToScreen(box.max()).y;
    // The strip's centre is measured from the top of the screen, so twice that is its full height.
    // With the centre 45 pixels down on a screen 800 high, the header may reach up to 710 at most.
    EXPECT_LE(top, Screen::height() - 2 * Where("SampleBanner/Strip").y) << path;
  };
  Enter("TitleScene");
  Click("HelpIcon");
  expectBelowBanner("Page1/Ribbon");
  Keys({Key::Escape});
  Click("ChallengesButton");
  expectBelowBanner("TitleBar/HomeButton");
  Enter("LevelSelectScene");
  // The level select shows a banner on most visits but not on all, so one is asked for outright.
  ui::ScreenController::ShowBannerAd(true);
  Settle();
  expectBelowBanner("BackButton");
  Enter("TileSelectScene");
  expectBelowBanner("BackButton");
  Enter("GameScene");
  // The safe area fills the whole screen again, so the game loses no room to a banner shown
  // earlier.
  EXPECT_EQ(Screen::safeArea().size(), Screen::size());
}

TEST_F(SideScreens, EveryScreensButtonsKeepToTheSafeAreaOfAnyShape) {
  const std::vector<std::vector<std::string>> views{{"TitleScene"},
                                                    {"TitleScene", "HelpIcon"},
                                                    {"TitleScene", "InfoIcon"},
                                                    {"TitleScene", "OptionsIcon"},
                                                    {"GameScene", "OptionsButton", "HelpButton"},
                                                    {"HelpScene"},
                                                    {"AllLevelsWonScene"},
                                                    {"GameWonScene"}};
  Settings::Set("deviceModel", "AFTB");
  // Four different insets, so that a mix-up of two sides cannot go unnoticed.
  Screen::SetSafeInsets({70, 50, 30, 40});
  for (const auto& view : views) {
    Enter(view.front());
    for (const std::string& button : std::span(view).subspan(1)) Click(button);
    for (const auto& [width, height] : {std::pair{1024, 768}, {2520, 1080}}) {
      Resize(width, height);
      Keys({Key::Up});
      const auto group = ui::ButtonController::InCharge();
      ASSERT_TRUE(group) << view.back();
      // Only the group that has the keys is looked through, and of its buttons only those that can
      // take the focus.
      for (const ui::GenericButton* button : group->listOfButtons) {
        if (!button->canTakeFocus()) continue;
        const Bounds box = button->object().Child<Renderer>("Highlighter")->bounds();
        // Asked for each button, because the camera that shows it decides where it lands on the
        // screen.
        const Camera& camera = *Camera::Showing(button->object());
        const Vec3 low = camera.WorldToScreen(box.center - box.size / 2.0f);
        const Vec3 high = camera.WorldToScreen(box.center + box.size / 2.0f);
        const Rect safe = Screen::safeArea();
        EXPECT_TRUE(low.x >= safe.x && low.y >= safe.y && high.x <= safe.right() &&
                    high.y <= safe.top())
            << button->object().path() << " at " << width;
      }
    }
  }
}

}  // namespace
}  // namespace game::screens
