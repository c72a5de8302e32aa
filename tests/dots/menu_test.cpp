/*
 * Walks the menus around the levels by buttons, keys and direct loads, and checks what carries
 * over between scenes and runs. The way in is Main, Worlds, Levels and then level, and the back
 * key retraces it. The chosen world, the chosen level and the records are held in static members,
 * which some tests clear or alter between loads to see how the next scene copes. Settings and
 * stars are stored instead, and are checked across a restart and a reset.
 */
#include "core/level_manager.h"
#include "core/music_manager.h"
#include "dots/dots_test.h"
#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "games/dots/world.h"

namespace game::dots {
namespace {

TEST_F(DotsTest, TheBackKeyLeadsOutToAQuestion) {
  OpenLevel(1);
  EXPECT_EQ(Sounding("music/dots"), 1);
  const auto backTo = [this](std::string_view scene) {
    PressKey(Key::Escape);
    UntilScene(scene);
  };
  for (const char* scene : {"Levels", "Worlds", "Main"}) backTo(scene);
  Follow("HowToPlayButton", "HowToPlay");
  backTo("Main");
  Follow("SettingsButton", "Settings");
  backTo("Main");

  // No comes first, as the second round then also shows that the question can be asked again.
  for (const std::string_view answer : {"NoButton", "YesButton"}) {
    PressKey(Key::Escape);
    Wait(0.5);
    Press(answer);
    Wait(0.5);
    EXPECT_EQ(Application::isQuitting(), answer == "YesButton");
  }
}

TEST_F(DotsTest, KeysAloneReachALevel) {
  Load("Main");
  PressKey(Key::Down);
  PressKey(Key::Return);
  UntilScene("Worlds");
  PressKey(Key::Return);
  UntilScene("Levels");
  Wait(0.5);
  // The outcome fits rows of ten: from level 1, Down gives 11 and Right gives 12.
  for (const Key key : {Key::Down, Key::Right, Key::Return}) PressKey(key);
  UntilScene("level");
  EXPECT_EQ(TextOf("LevelNumber"), "LEVEL 12");
}

TEST_F(DotsTest, TheWorldsButtonWorksOnEveryVisitAndTheRecordsStartAfresh) {
  Load("Worlds");
  for (int visit = 0; visit < 3; ++visit) {
    // The records are rebuilt on each visit; if they were added to, the size would grow from 1 to
    // 2 and 3.
    ASSERT_EQ(DataManager::instance->filterdWorldsData.size(), 1);
    // Level 1 is solved on each visit, yet the fresh record for level 2 starts out locked again.
    EXPECT_TRUE(DataManager::instance->filterdWorldsData[0].FindLevelDataById(2)->isLocked);
    Follow("WorldButton", "Levels");
    Follow("Level-1", "level");
    EXPECT_EQ(TextOf("WorldTitle"), "Constellations");
    Solve();
    Follow("BackButton", "Levels");
    Follow("BackButton", "Worlds");
  }
}

TEST_F(DotsTest, TheGameWithoutAWorldALevelOrRecordsLeadsToTheWorlds) {
  // Each entry takes away one thing that the level scene needs; 999 stands for a level that the
  // records do not hold.
  const std::vector<std::function<void()>> losses{
      [] { World::selectedWorld = nullptr; }, [] { TableLevel::selectedLevel.reset(); },
      [] { TableLevel::selectedLevel->ID = 999; },
      [] { DataManager::instance->filterdWorldsData.clear(); }};
  // Opened before a world or level has been chosen, which accounts for the 1 added to the number
  // of losses below.
  Open("level");
  UntilScene("Worlds");
  for (const auto& lose : losses) {
    OpenLevel(1);
    lose();
    Open("level");
    UntilScene("Worlds");
  }
  EXPECT_EQ(log().Count("Make sure you selected a level"), 1 + losses.size());
}

TEST_F(DotsTest, AWorldMayBeEmptyOrHoldAShapeTwice) {
  Load("Worlds");
  // A reference into the World's own list, which outlives the scene loads, so the changes here
  // reach the next Levels scene.
  std::vector<Handle<Object>>& levels = World::instance->levels->levels;
  levels = {levels[0], levels[0]};
  Load("Levels");
  // Both entries of the pair are reported, and both still get their button.
  EXPECT_EQ(log().Count("duplicate level found at index"), 2);
  EXPECT_EQ(FindAll<TableLevel>().size(), 2);
  EXPECT_FALSE(Find("EmptyWorldText"));

  levels.clear();
  Load("Levels");
  EXPECT_TRUE(FindAll<TableLevel>().empty());
  EXPECT_TRUE(Find("EmptyWorldText"));
}

TEST_F(DotsTest, NamesWithoutANumberAreLoggedAndGiveNoID) {
  LoadXml(R"(<Object name="World"><World/></Object>
             <Object name="UIEvents"><UIEvents/></Object>
             <Object name="Level-7" prefab="dots/ui/level_button"/>
             <Object name="Level" prefab="dots/ui/level_button"/>)");
  EXPECT_EQ(TextOf("Level-7"), "7");
  EXPECT_EQ(Find<TableLevel>("Level")->ID, TableLevel::kNoID);
  EXPECT_THAT(log().lines(LogLevel::Warning),
              testing::ElementsAre("Invalid World Name", testing::HasSubstr("no number")));
}

TEST_F(DotsTest, SettingsLastIntoTheNextRunUntilTheyAreReset) {
  core::LevelManager::SetNumberOfStars(1, 2);
  Load("Settings");
  EXPECT_FALSE(Find<Toggle>()->isOn);
  Press("VibrationToggle");
  Press("Effects/Slider");
  // The first slider is pressed in its middle and ends at 0.5; this tap lands 135 to the right of
  // the middle, at the full end.
  Tap(Where("Music/Slider") + Vec2(135, 0));
  EXPECT_NEAR(core::MusicManager::GetInstance()->globalVolume, 1, 0.01);

  Restart();
  Load("Settings");
  EXPECT_TRUE(Find<Toggle>()->isOn);
  EXPECT_NEAR(Find<Slider>("Effects/Slider")->value(), 0.5, 0.01);
  EXPECT_NEAR(Find<Slider>("Music/Slider")->value(), 1, 0.01);
  Press("VibrationToggle");
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Preferences::GetInt("enableVibration", -1), 0);

  Press("ResetButton");
  Wait(0.5);
  // Escape dismisses the question without resetting the stars or leaving the scene.
  PressKey(Key::Escape);
  Wait(1);
  ASSERT_EQ(Scenes::current(), "Settings");
  EXPECT_EQ(core::LevelManager::GetNumberOfStars(1), 2);
  Press("ResetButton");
  Wait(0.5);
  Follow("YesButton", "Main");
  EXPECT_EQ(core::LevelManager::GetNumberOfStars(1), 0);
}

TEST_F(DotsTest, EveryControlStaysWithinReachAsTheWindowChanges) {
  // Chooses a world and a level first, without which the level scene would lead away to Worlds.
  OpenLevel(2);
  for (const char* scene :
       {"level", "Main", "HowToPlay", "Settings", "Worlds", "Levels", "GameWinScene"}) {
    Load(scene);
    Wait(0.5);
    for (const Vec2& size : {Vec2(2520, 1080), Vec2(800, 600)}) {
      Resize(size.x, size.y);
      for (const Widget* widget : FindAll<Widget>()) {
        // Widgets shrunk to nothing, as in a closed panel, have no place on the screen to check.
        if (widget->object().worldScale().x == 0) continue;
        SCOPED_TRACE(fmt::format("{} in {}", widget->name(), scene));
        EXPECT_TRUE((Rect{0, 0, size.x, size.y}.Contains(Where(widget->object()))));
        EXPECT_EQ(widget->CanTakeFocus(), widget->interactable);
      }
    }
  }
}

}  // namespace
}  // namespace game::dots
