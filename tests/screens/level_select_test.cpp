/*
 * Drives the level select by taps, swipes, wheel and keys, and checks which boards are in view,
 * which one has the focus and what its button shows. Buttons are named by their board's number,
 * counted from 1, and the tests find them by it. LevelManager carries the last played board, the
 * unlocked ones and the best times, so a test sets these before it enters the scene. Extra buttons
 * laid over the pages stand for boards that the shipped ones do not cover, such as malformed ones.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include "core/level_manager.h"
#include "engine/system/settings.h"
#include "mahjong/current_game_settings.h"
#include "mahjong/layouts.h"
#include "platform/image_file.h"
#include "screens/select/mahjong_level_button.h"
#include "screens/select_test.h"
#include "ui/planes/swiping_plane.h"

namespace game::screens {
namespace {

namespace fs = std::filesystem;
using core::LevelManager;
using mahjong::LayoutText;
using mahjong::ShippedBoards;

/// At 1280 x 800 a page holds 15 boards.
class LevelSelectTest : public SelectTest {
 protected:
  void Enter() {
    Load("LevelSelectScene");
    Settle();
  }
  // A negative distance drags to the left and so leads to the next page.
  void Swipe(float pixels) {
    Drag({640, 400}, {640 + pixels, 400}, 0.2);
    Settle();
  }

  /// Lays one more button over the middle of the screen.
  Object& AddButton(std::string name, bool withCamera = false) {
    // The name ties a button to its board: a number means the board at that place, while "Stray"
    // has none. It is therefore set before the button is activated, and two frames pass before
    // anyone looks at the result.
    Object& button = Instantiate(Prefab("select/board_button"), {.position = Vec3(0, 0, -30)});
    button.SetName(std::move(name));
    button.Child("CameraButton")->SetActive(withCamera);
    button.SetActive(true);
    Frames(2);
    return button;
  }
  Object& AddBoard(mahjong::BoardData board, bool withCamera = false) {
    // The size after the push is the new board's number, as numbers count from 1: with n boards
    // there before, the button is named n + 1.
    auto& boards = Find<mahjong::BoardsData>()->boardsData;
    boards.push_back(std::move(board));
    return AddButton(std::to_string(boards.size()), withCamera);
  }

  // Gives an empty list, not an error, for a button without a container, so that a test can also
  // ask whether no tiles were built.
  static std::vector<SpriteRenderer*> MiniatureOf(const Object& button) {
    Object* container = button.Child("Thumb/Container");
    return container ? container->GetAllInChildren<SpriteRenderer>()
                     : std::vector<SpriteRenderer*>();
  }
};

TEST_F(LevelSelectTest, EveryBoardShowsItsFactsAndAMiniatureThatFitsItsWell) {
  // 83,500 milliseconds are 1 minute and 23.5 seconds; the half second is dropped, not rounded up.
  LevelManager::SaveIfBestTimeMiliseconds(8, 83'500);
  Enter();
  EXPECT_EQ(TextOf("8/TimeText"), "01:23");
  EXPECT_EQ(TextOf("7/TimeText"), "00:00");

  int number = 0;
  for (const mahjong::BoardData& board : ShippedBoards()) {
    const std::string name = std::to_string(++number);
    SCOPED_TRACE(board.name);
    // Boards come in the order of their pages, so one press is enough: 1 to 15 are in view at
    // first, and 16 is the first to need the next page.
    if (!IsOnScreen(name)) {
      Press("NextButton");
      Settle();
    }
    // Each tile is a single 1 in the layers. Counting starts at the first layer so that a 1 in
    // front of it is not taken for a tile.
    const size_t tileCount =
        std::ranges::count(board.xmlTextData.substr(board.xmlTextData.find("<layer>")), '1');
    EXPECT_EQ(TextOf(name + "/NumberText"), name);
    EXPECT_EQ(TextOf(name + "/NameText"), board.name);
    EXPECT_EQ(TextOf(name + "/NumberOfTiles"), fmt::format("{} tiles", tileCount));

    const std::vector<SpriteRenderer*> tiles = MiniatureOf(*Find(name));
    ASSERT_EQ(tiles.size(), tileCount);
    EXPECT_NE(tiles.front()->color, tiles.back()->color);
    const Bounds well = Find<Renderer>(name + "/Well")->bounds();
    for (const SpriteRenderer* tile : tiles) {
      // The distance between the centres plus half the tile is how far the tile reaches. A tile
      // with a half width of 2 whose centre lies 10 away reaches 12, so it needs a well with a
      // half width of 12 or more.
      const Vec3 reach = glm::abs(tile->bounds().center - well.center) + tile->bounds().extents();
      ASSERT_TRUE(reach.x <= well.extents().x && reach.y <= well.extents().y);
    }
  }
  EXPECT_FALSE(Find("NextButton"));
  EXPECT_THAT(MiniatureOf(*Find("1")), testing::IsEmpty()) << "a board out of view keeps its tiles";
}

TEST_F(LevelSelectTest, OpensOnTheBoardPlayedLastOrElseTheNewlyUnlockedOne) {
  struct Case {
    int lastPlayed, newlyUnlocked;
    std::string shown;
    bool celebrates;
  };
  // The last played board wins even when a newer one is unlocked, and the effect shows only when
  // both are the same. Where the last played number fits no board, as with 999, the newly unlocked
  // one is shown instead.
  for (const Case& c : {Case{1, -1, "1", false}, Case{30, 31, "30", false},
                        Case{31, 31, "31", true}, Case{999, 50, "50", false}}) {
    SCOPED_TRACE(c.shown);
    LevelManager::SetLastPlayedLevelNumber(c.lastPlayed);
    // A -1 sets nothing and clears nothing, so that case has to run before those that store an
    // unlocked board.
    if (c.newlyUnlocked > 0) LevelManager::SetNewlyUnlocked(c.newlyUnlocked);
    Enter();
    EXPECT_TRUE(IsOnScreen(c.shown));
    EXPECT_EQ(Focused(), c.shown);
    // The bool counts as 0 or 1, so this asks for exactly one effect or for none.
    EXPECT_EQ(Showing("UnlockEffect").size(), c.celebrates);
  }
}

TEST_F(LevelSelectTest, ASwipeTurnsThePageWithoutChoosingAndTheKeysGoOnFromThere) {
  Enter();
  // The drag starts in the middle of the pages, where a tap could choose a board, and must only
  // turn the page.
  Swipe(-300);
  ASSERT_EQ(Scenes::current(), "LevelSelectScene");
  EXPECT_TRUE(IsOnScreen("16"));
  // The focus has moved along to 16, the first board of the new page, and one row down from there
  // is 21.
  PressKey(Key::Down);
  EXPECT_EQ(Focused(), "21");

  Press("PreviousButton");
  Settle();
  EXPECT_TRUE(IsOnScreen("1"));
  EXPECT_FALSE(Find("PreviousButton"));
}

TEST_F(LevelSelectTest, TheWheelTurnsAPageForEachRunOfNotchesOverThePages) {
  Enter();
  // Three notches in a row count as one run: the second page, which starts at 16, comes into view
  // and the third, which starts at 31, does not.
  for (int notch = 0; notch < 3; ++notch) Wheel({640, 400}, -1);
  Settle();
  EXPECT_TRUE(IsOnScreen("16") && !IsOnScreen("31"));
  PressKey(Key::Down);
  EXPECT_EQ(Focused(), "21") << "the keys go on from the new page";

  for (const float notch : {0.4f, 0.4f, 0.4f}) Wheel({640, 400}, notch);  // A touchpad's.
  Settle();
  EXPECT_TRUE(IsOnScreen("1"));
  // Before the first page, where there is none, the pages give a little and come back.
  const float x = Where("1").x;
  Wheel({640, 400}, 1);
  // Short enough to catch the page while it is pushed aside; after Settle it must be back within a
  // pixel.
  Wait(0.1);
  EXPECT_GT(Where("1").x, x + 30);
  Settle();
  EXPECT_NEAR(Where("1").x, x, 1);
  // Here the pointer is over a button and not over the pages, so the notch turns nothing.
  Wheel(Where("NextButton"), -1);
  Settle();
  EXPECT_TRUE(IsOnScreen("1"));
}

TEST_F(LevelSelectTest, TheWheelPastTheLastPageGivesAsAtTheFirst) {
  Enter();
  auto& plane = *Find<ui::SwipingPlane>();
  // Pages count from 1, so the number of pages is also the number of the last page.
  plane.FocusToPageNumber(std::ssize(plane.pageContainerArrayList));
  Settle();
  const std::string last = plane.pageContainerArrayList.back()->name();
  const float x = Where(last).x;
  Wheel({640, 400}, -1);
  Wait(0.1);
  EXPECT_LT(Where(last).x, x - 30);
  Settle();
  EXPECT_NEAR(Where(last).x, x, 1);
}

TEST_F(LevelSelectTest, TheKeysReachEveryBoardAndThePageFollows) {
  std::set<std::string> reached;
  for (int row = 0; row < 3; ++row) {
    Enter();
    for (int step = 0; step < row; ++step) PressKey(Key::Down);
    // Walks one row to its end: the focused name is noted, Right is pressed, and the loop stops
    // once Right no longer changes the focus. The second row, for instance, goes from 6 to 10 and
    // on to 21. The set ignores repeats, so its size matches the number of boards only if the
    // three rows together reach them all.
    for (std::string from; from != Focused(); PressKey(Key::Right))
      reached.insert(from = Focused());
    Settle();
    EXPECT_TRUE(IsOnScreen(Focused())) << Focused();
  }
  EXPECT_EQ(reached.size(), ShippedBoards().size());
}

TEST_F(LevelSelectTest, AResizeKeepsTheFocusedBoardInView) {
  LevelManager::SetLastPlayedLevelNumber(60);
  Enter();
  for (const auto& [width, height] : {std::pair(1024, 768), {2520, 1080}, {1280, 800}}) {
    Resize(width, height);
    Settle();
    EXPECT_EQ(Focused(), "60");
    EXPECT_TRUE(IsOnScreen("60")) << width;
  }
}

TEST_F(LevelSelectTest, ATapChoosesTheBoardAndUnlocksNothing) {
  Enter();
  Press("8");
  UntilScene("LoadingScene");
  UntilScene("TileSelectScene");
  EXPECT_EQ(LevelManager::levelNo, 8);
  EXPECT_EQ(LevelManager::GetLastPlayedLevelNumber(), 8);
  EXPECT_EQ(mahjong::CurrentGameSettings::instance->boardData.name, ShippedBoards()[7].name);
  // Lock states count from 0, so 7 is the board on button 8, just as in ShippedBoards()[7].
  EXPECT_EQ(LevelManager::GetLockState(7), LevelManager::LockState::Locked);

  // The second round differs only in this switch, so the unlocking comes from it and not from the
  // tap.
  LevelManager::DEBUG_MODE = true;
  Enter();
  Press("8");
  UntilScene("TileSelectScene");
  EXPECT_EQ(LevelManager::GetLockState(7), LevelManager::LockState::Unlocked);
}

TEST_F(LevelSelectTest, ATelevisionIsNotToldToSwipe) {
  Enter();
  EXPECT_TRUE(Find("TV"));
  Settings::Set("deviceModel", "AFTB");
  Enter();
  EXPECT_FALSE(Find("TV"));
}

TEST_F(LevelSelectTest, MostVisitsButNotAllShowABanner) {
  Settings::Set("adTestMode", "true");
  int banners = 0;
  for (int visit = 0; visit < 40; ++visit) {
    Load("LevelSelectScene");
    Frames(3);
    banners += bool(Find("SampleBanner"));
  }
  // 28 of 40 visits are seven in ten. The range from 21 to 35 leaves room for chance but rules out
  // a banner on every visit or on none.
  EXPECT_NEAR(banners, 28, 7);
}

TEST_F(LevelSelectTest, AOneRowBoardGetsAMiniatureOfTheFullWidth) {
  Enter();
  // A tile is two columns wide, so 32 columns hold 16 tiles side by side, and each must take a
  // sixteenth of the thumb's width.
  const Object& button = AddBoard({"Row", LayoutText(32, 1, {"1.1.1.1.1.1.1.1.1.1.1.1.1.1.1.1."})});
  const std::vector<SpriteRenderer*> tiles = MiniatureOf(button);
  ASSERT_EQ(tiles.size(), 16u);
  EXPECT_NEAR(16 * tiles[0]->bounds().size.x, button.Child<BoxCollider2D>("Thumb")->size.x, 0.01);
}

TEST_F(LevelSelectTest, AReadyMadeMiniatureIsFittedInsteadOfBuilt) {
  Enter();
  const Sprite* tall = Sprite::Load("tiles/ivory/top");
  // The layout is a sound one that could be built from, so an empty miniature shows that the given
  // picture takes its place.
  const Object& button = AddBoard({"Ready", ShippedBoards()[0].xmlTextData, tall});
  EXPECT_THAT(MiniatureOf(button), testing::IsEmpty());
  const SpriteRenderer& picture = *button.Child<SpriteRenderer>("Thumb");
  EXPECT_EQ(picture.sprite, tall);
  EXPECT_NEAR(picture.bounds().size.y, button.Child<BoxCollider2D>("Thumb")->size.y, 0.01);
}

TEST_F(LevelSelectTest, AMissingOrMalformedBoardIsLoggedAndCannotBeChosen) {
  Enter();
  ExpectError("is malformed");
  ExpectError("\"Stray\" has no board");
  for (const bool isMissing : {false, true}) {
    Object& button = isMissing ? AddButton("Stray") : AddBoard({"Broken", "<board>"});
    Press(button.name());
    Settle();
    ASSERT_EQ(Scenes::current(), "LevelSelectScene");
    // The button covers the middle of the screen, so it has to go before the next one is laid
    // there.
    button.Destroy();
  }
  Press("1");
  UntilScene("TileSelectScene");
}

TEST_F(LevelSelectTest, TheCaptureWritesAPictureWithTransparencyInsideItsFolder) {
  Enter();
  AddBoard({"../Up", ShippedBoards()[7].xmlTextData, Sprite::Load("ui/white")}, true);
  // The capture writes relative to the working folder. That is pointed at the test's own folder
  // until the picture is written, and then put back.
  const fs::path workingFolder = fs::current_path();
  fs::current_path(folder());
  Press("CameraButton");
  Settle();
  fs::current_path(workingFolder);

  // The slash in "../Up" becomes an underscore, which keeps the file in BoardScreenshots instead
  // of one folder up.
  const Image picture = platform::LoadPng(folder() / "BoardScreenshots" / ".._Up.png");
  ASSERT_EQ(picture.width, 400);
  ASSERT_EQ(picture.height, 240);
  // Four bytes make a pixel and alpha is the last of them: for (200, 120) that is (120 * 400 +
  // 200) * 4 + 3 = 192803.
  const auto alphaAt = [&](int x, int y) { return picture.pixels[(y * 400 + x) * 4 + 3]; };
  EXPECT_EQ(alphaAt(2, 2), 0);
  EXPECT_EQ(alphaAt(200, 120), 255);
  // Only the scene's own camera may be left once the picture is taken.
  EXPECT_EQ(Camera::All().size(), 1u);
}

}  // namespace
}  // namespace game::screens
