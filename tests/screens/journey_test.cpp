// The whole application, as a player meets it.

#include "app/board_player.h"
#include "core/level_manager.h"
#include "core/util.h"
#include "engine/system/preferences.h"
#include "mahjong/current_game_settings.h"
#include "screens/select_test.h"

namespace game::screens {
namespace {

using mahjong::CurrentGameSettings;
using testing::ElementsAre;

// Puts a board player and waits for whole scenes on top of SelectTest, so that one test can run
// from the launch to the end of a game and on into a second run.
class JourneyTest : public SelectTest {
 protected:
  // Settle adds its 1.3 seconds once the scene has come, so that the next press or key finds the
  // buttons at rest.
  void Arrive(std::string_view scene) {
    UntilScene(scene);
    Settle();
  }
  // Three seconds on, BootScene is still current, since it waits for an answer. A failed ASSERT
  // here ends only this helper, not the test that called it.
  void LaunchToConsent() {
    Load("");
    Wait(3);
    ASSERT_EQ(Scenes::current(), "BootScene");
  }

  app::BoardPlayer player{*this};
};

TEST_F(JourneyTest, FromAFirstLaunchToAWinThatTheNextRunRemembers) {
  LaunchToConsent();
  Press("GDPRDialog1/YesButton");
  Arrive("TitleScene");
  Press("PlayButton");
  Arrive("LevelSelectScene");
  EXPECT_EQ(TextOf("2/TimeText"), "00:00");
  // Kept as the button words it, to be compared with the number of tiles that are really dealt.
  const std::string tileCount = TextOf("2/NumberOfTiles");
  Press("2");
  Arrive("TileSelectScene");
  for (const char* button :
       {"TileStyleButton3", "TileSetButton2", "BackgroundButton4", "ContinueButton"}) {
    Press(button);
  }

  UntilScene("GameScene");
  player.UntilDealt();
  EXPECT_EQ(fmt::format("{} tiles", player.Tiles().size()), tileCount);
  const Object& tile = Find<mahjong::TileController>()->object();
  EXPECT_EQ(tile.Child<SpriteRenderer>("Tile")->sprite->name, "tiles/wood/top");
  EXPECT_THAT(tile.Child<SpriteRenderer>("Image")->sprite->name, testing::HasSubstr("pictorial"));
  EXPECT_EQ(Find<Renderer>("BackgroundPlane")->material().texture->name,
            "backgrounds/walnut_table");
  // The range is evaluated once, before the first move, so the moves are those worked out for the
  // full board.
  for (const auto& move : player.Solution()) player.Play(move);
  Wait(6);
  const std::string time = TextOf("EndLevelDialog/TimeText");
  // An unplayed board shows "00:00" as well, so only another time can prove later that this win
  // was recorded.
  ASSERT_NE(time, "00:00");
  const std::string leadsTo = TextOf("NextBoardButton");
  Press("NextBoardButton");
  Arrive("LevelSelectScene");
  EXPECT_THAT(TextOf("ScrollingPlaneTopBar/Title"), testing::StrCaseEq(leadsTo));
  EXPECT_EQ(TextOf("2/TimeText"), time);
  Press("BackButton");
  Arrive("TitleScene");

  // From here on only stored values can tell of the first run. The title comes without an answer
  // to the consent question, as that was stored too.
  Restart();
  Load("");
  Arrive("TitleScene");
  Press("PlayButton");
  Arrive("LevelSelectScene");
  EXPECT_EQ(TextOf("2/TimeText"), time);
  // Another board than the one won, which shows that the choices belong to the player and not to a
  // board.
  Press("3");
  Arrive("TileSelectScene");
  EXPECT_THAT(Showing("SelectedState"),
              ElementsAre("TileStyleButton3", "TileSetButton2", "BackgroundButton4"));
  EXPECT_EQ(&CurrentGameSettings::instance->tileControllerPrefab->object(), &Prefab("tiles/wood"));
}

struct Controls {
  std::string name;
  Key left, right, up, down, select, back;
};

class PointerlessJourneyTest : public JourneyTest, public testing::WithParamInterface<Controls> {
 protected:
  // Unlike Keys in ScreensTest, this does not settle between the keys, so they follow each other
  // while things still move.
  void PressKeys(std::initializer_list<Key> keys) {
    for (const Key key : keys) PressKey(key);
  }
};

TEST_P(PointerlessJourneyTest, LeadsToABoardWithItsChoicesAndBack) {
  const auto& [name, left, right, up, down, select, back] = GetParam();
  LaunchToConsent();
  PressKeys({left, select});
  Settle();
  PressKey(select);
  Arrive("TitleScene");
  EXPECT_EQ(Preferences::GetString("GDPR_npa"), "npa");
  EXPECT_EQ(Focused(), "PlayButton");
  PressKey(select);

  Arrive("LevelSelectScene");
  // With five boards in a row and three rows on a page, the focus goes from 1 down to 6, right
  // through 7, 8, 9 and 10, and then over to the same row of the next page, which starts at 21.
  PressKeys({down, right, right, right, right, right});
  Settle();
  ASSERT_EQ(Focused(), "21");
  EXPECT_TRUE(IsOnScreen("21"));
  PressKey(select);

  Arrive("TileSelectScene");
  PressKeys({left, select, up, up, select, up, select});
  EXPECT_THAT(Showing("SelectedState"),
              ElementsAre("TileStyleButton4", "TileSetButton3", "BackgroundButton8"));
  PressKeys({down, down, right});
  ASSERT_EQ(Focused(), "ContinueButton");
  PressKey(select);

  UntilScene("GameScene");
  player.UntilDealt();
  EXPECT_EQ(core::LevelManager::levelNo, 21);
  // TileStyleButton4 stands for a 3D style, so this shows that the choice made by keys reached the
  // board.
  EXPECT_TRUE(Find<mahjong::TileController>()->is3D);
  PressKey(back);
  Settle();
  PressKeys({up, right});
  ASSERT_EQ(Focused(), "QuitButton");
  PressKey(select);
  Arrive("TitleScene");
}

// The last argument turns the name in Controls into the end of the test's name, which may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(By, PointerlessJourneyTest,
                         testing::Values(Controls{"Keys", Key::Left, Key::Right, Key::Up, Key::Down,
                                                  Key::Return, Key::Escape},
                                         Controls{"Gamepad", Key::PadLeft, Key::PadRight,
                                                  Key::PadUp, Key::PadDown, Key::Pad0, Key::Pad1}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace game::screens
