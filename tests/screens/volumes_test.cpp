// The stored volumes, as the screens that show them read them.

#include <limits>
#include <utility>

#include "core/music_manager.h"
#include "core/sound_fx_manager.h"
#include "engine/system/preferences.h"
#include "screens/screens_test.h"
#include "support/another_copy.h"
#include "ui/bars/slider_bar.h"
#include "ui/sections/options_board_controller.h"

namespace game::screens {
namespace {

/// Each screen that shows the volumes: the title when its options open, the others as they start.
constexpr const char* kScreens[] = {"TitleScene", "GameScene", "ArcadeGameScene"};

// Brings up each screen with its volumes on view, so that one loop can compare the managers, the
// sliders and the stored values.
class VolumesTest : public ScreensTest {
 protected:
  /// Starts the screen, and opens the options on the title.
  void Show(std::string_view scene) {
    Load(scene);
    if (scene == "TitleScene") Find<ui::OptionsBoardController>()->Show();
  }
  static int Shown(std::string_view slider) { return Find<ui::SliderBar>(slider)->value; }
};

// Showing a volume must not write it back: a value that another copy has saved meanwhile would be
// lost.
TEST_F(VolumesTest, ShowingThemStoresNoneAsAChangeOfThisCopy) {
  const AnotherCopy other(*this);
  for (const char* scene : kScreens) {
    Quit();
    std::filesystem::remove(other.file());
    Restart();
    Open(scene);
    // Saved after this copy has opened the scene, so the values are news to it. They must then
    // survive the showing and also be the ones this copy reads.
    other.Save(R"(<Float key="soundVolume" value="0.3"/><Float key="musicVolume" value="0.2"/>)");
    Frames(1);
    Show(scene);
    Wait(1);
    EXPECT_EQ(other.Read("soundVolume"), "0.3") << scene;
    EXPECT_EQ(other.Read("musicVolume"), "0.2") << scene;
    EXPECT_EQ(Preferences::GetFloat("soundVolume"), 0.3f) << scene;
  }
}

TEST_F(VolumesTest, WithNoneStoredTheEffectsKeepTheScreensOwnVolumeWhenTheOptionsOpen) {
  // The second value is the effects volume each scene has when nothing is stored. Opening the
  // options must not replace it, and the slider shows it as a percentage, 0.5 as 50.
  for (const auto& [scene, volume] :
       {std::pair{"TitleScene", 1.0f}, {"GameScene", 0.5f}, {"ArcadeGameScene", 0.5f}}) {
    Restart();
    Preferences::DeleteAll();
    Load(scene);
    Find<ui::OptionsBoardController>()->Show();
    EXPECT_EQ(core::SoundFxManager::GetInstance()->globalVolume, volume) << scene;
    EXPECT_EQ(Shown("SoundVolume"), RoundToInt(volume * 100)) << scene;
  }
}

TEST_F(VolumesTest, WhatIsNoVolumeIsHeardAndShownAsTheSameDefaultEverywhere) {
  using Store = void (*)(std::string_view key);
  // Two ways to store something that is no volume: a float that is not a number, and a text under
  // a key that is read as a float.
  const Store storeNaN = [](std::string_view key) {
    Preferences::SetFloat(key, std::numeric_limits<float>::quiet_NaN());
  };
  const Store storeText = [](std::string_view key) { Preferences::SetString(key, "loud"); };
  for (const Store store : {storeNaN, storeText}) {
    for (const char* scene : kScreens) {
      Restart();
      store("soundVolume");
      store("musicVolume");
      Show(scene);
      // Unlike with nothing stored, the default for the effects is 1 on all three screens, and the
      // slider must agree with what is heard.
      EXPECT_EQ(core::SoundFxManager::GetInstance()->globalVolume, 1) << scene;
      EXPECT_EQ(core::MusicManager::GetInstance()->globalVolume, 0.5f) << scene;
      EXPECT_EQ(Shown("SoundVolume"), 100) << scene;
      EXPECT_EQ(Shown("MusicVolume"), 50) << scene;
    }
  }
}

}  // namespace
}  // namespace game::screens
