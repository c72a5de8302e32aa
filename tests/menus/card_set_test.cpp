/*
 * Drives the card set list as a player would, by keys, wheel, taps and buttons, and checks what it
 * stores and which scene follows. Each test loads the scene afresh, after writing any preferences
 * it needs, because the scene is expected to pick them up on loading.
 */
#include "core/level_manager.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "support/game_test.h"
#include "ui/planes/scrolling_plane.h"

namespace game::menus {
namespace {

using core::LevelManager;
using CardSetTest = GameTest;

TEST_F(CardSetTest, TheSwitchIsOnUnlessStoredOffAndStoresNothing) {
  Load("CardSetSelectScene");
  EXPECT_TRUE(Find("RandomToggle/On"));
  Preferences::SetInt("shouldDoRandomAlgorithm", 0);
  Load("CardSetSelectScene");
  EXPECT_TRUE(Find("RandomToggle/Off"));
  Press("RandomToggle");
  EXPECT_TRUE(Find("RandomToggle/On"));
  // The press changes the switch on the screen, but neither the game's flag nor the stored 0.
  EXPECT_FALSE(LevelManager::shouldDoRandomAlgorithm);
  EXPECT_EQ(Preferences::GetInt("shouldDoRandomAlgorithm"), 0);
}

TEST_F(CardSetTest, TheListStartsAtItsTopAndTheKeysReachTheLastSet) {
  Preferences::SetFloat(ui::ScrollingPlane::kSavedPositionKey, 70);  // The world board's.
  Load("CardSetSelectScene");
  Wait(1);
  // This comes to -16, the top of the list, although 70 was stored under the key.
  EXPECT_EQ(Find("ScrollingPlane")->position().y, 40 - 8 - 48);
  for (int n = 0; n < 5; ++n) {
    PressKey(Key::Down);
    Wait(0.3);
  }
  EXPECT_LT(Where("Melody").y, 720);
  PressKey(Key::Return);
  UntilScene("TitleScene");
}

TEST_F(CardSetTest, TheWheelBringsTheLastSetIntoViewAndTheFirstBack) {
  Load("CardSetSelectScene");
  Wait(1);
  const float top = Where("Classic").y;
  // Pixels count downwards in a window 800 high, so the last set starts out below the lower edge.
  EXPECT_GT(Where("Melody").y, 800);
  // The list also scrolls with the pointer over the switch.
  Wheel(Where("RandomToggle"), -3);
  Wait(1);
  EXPECT_LT(Where("Melody").y, 720);
  Wheel(Where("Midnight"), 3);
  Wait(1);
  EXPECT_NEAR(Where("Classic").y, top, 1);
}

TEST_F(CardSetTest, ATapRecordsTheSet) {
  Load("CardSetSelectScene");
  Press("Midnight");
  UntilScene("LoadingScene");
  EXPECT_EQ(LevelManager::cardSetName, "Midnight");
}

TEST_F(CardSetTest, TheWaysBackAreDirect) {
  // The first entry names the pair type, and the braced ones are converted to it.
  for (const auto& [key, scene] : {std::pair(Key::Escape, "WorldSelectScene"),
                                   {Key::Pad1, "WorldSelectScene"},
                                   {Key::Home, "TitleScene"}}) {
    Load("CardSetSelectScene");
    PressKey(key);
    // Checked without a wait, so the keys must change the scene at once. The button below gets
    // time, but Until stops at the first other scene, which would expose a detour.
    EXPECT_EQ(Scenes::current(), scene);
  }
  Load("CardSetSelectScene");
  Press("BackButton");
  Until([] { return Scenes::current() != "CardSetSelectScene"; });
  EXPECT_EQ(Scenes::current(), "WorldSelectScene");
}

}  // namespace
}  // namespace game::menus
