/*
 * Checks the static helpers of Util, some against tables of inputs and expected texts, others
 * against small scenes written as inline XML. The formats need no world and run as a plain test,
 * while the rest use the game fixture to load objects, press keys and set the screen. Global state
 * such as the DPI, the device model or touch mode is put in place first, and Util is asked
 * afterwards.
 */
#include "core/util.h"

#include <climits>

#include "engine/data/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "engine/system/screen.h"
#include "engine/system/settings.h"
#include "support/game_test.h"

namespace game::core {
namespace {

using UtilTest = GameTest;

TEST(UtilFormats, TimesAndNumbers) {
  // Negative times show as zero, fractions are cut off, and hours appear from 3600 seconds on and
  // may take three digits: 360,307 is 100 hours, 5 minutes and 7 seconds.
  const std::pair<double, const char*> times[] = {
      {-3, "00:00"}, {59.9, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {360'307, "100:05:07"}};
  for (const auto& [seconds, text] : times) EXPECT_EQ(Util::GetTimeTextFromSeconds(seconds), text);

  // FormatNumber rounds, so 99,999 gives 100 K, yet 999,999 stays at 999 K. KiloFormat cuts off,
  // giving 99K, and counts in thousands until ten million. The negative number is written out in
  // full by both.
  const struct {
    int number;
    const char *formatted, *kilo;
  } numbers[] = {{-123'456, "-123,456", "-123,456"}, {999, "999", "999"},
                 {9'999, "9,999", "9,999"},          {10'000, "10 K", "10K"},
                 {12'350, "12.4 K", "12K"},          {99'999, "100 K", "99K"},
                 {999'999, "999 K", "999K"},         {1'540'000, "1.5 M", "1,540K"},
                 {10'000'000, "10 M", "10M"},        {123'456'789, "123 M", "123M"},
                 {INT_MAX, "2,147 M", "2,147M"}};
  for (const auto& [number, formatted, kilo] : numbers) {
    EXPECT_EQ(Util::FormatNumber(number, true), formatted);
    EXPECT_EQ(Util::KiloFormat(number), kilo);
  }
  EXPECT_EQ(Util::FormatNumber(12'345, false), "12.3");
}

TEST_F(UtilTest, AFittedCameraCoversTheWholeScreen) {
  LoadXml(kCamera);
  // One screen narrower than 14:10, one of just that shape and one wider.
  for (const Vec2& size : {Vec2(1024, 768), Vec2(1400, 1000), Vec2(1920, 1080)}) {
    Resize(size.x, size.y);
    // Spoiled beforehand, so that a call that changed nothing would fail.
    Camera::Main()->viewport = {0, 0, 0.5f, 0.5f};
    Util::FitAspectRatio(14, 10);
    EXPECT_EQ(Camera::Main()->pixelRect(), (Rect{0, 0, size.x, size.y}));
  }
}

TEST_F(UtilTest, ArrowsAndTheStickEndTouchMode) {
  LoadXml(R"(<Object name="Util"><Util/></Object>)");
  Util::SetTouchDetected(true);
  PressKey(Key::Return);
  EXPECT_TRUE(Util::IsTouchDetected());
  PressKey(Key::Down);
  EXPECT_FALSE(Util::IsTouchDetected());
  Util::SetTouchDetected(true);
  TiltStick({-1, 0});
  EXPECT_FALSE(Util::IsTouchDetected());
}

TEST_F(UtilTest, DevicesAreToldApart) {
  for (const auto& [dpi, isTablet] : {std::pair{0, false}, {256, true}, {257, false}}) {
    Screen::SetDpi(dpi);
    EXPECT_EQ(Util::IsTablet(), isTablet) << dpi;
  }
  for (const bool kindle : {false, true}) {
    Settings::Set("deviceModel", kindle ? "Amazon AFTB" : "Desktop");
    LoadXml(R"(<Object name="Both"><PlatformSpecific android="true" kindle="true"/></Object>
               <Object name="Kindle"><PlatformSpecific kindle="true"/></Object>
               <Object name="Android"><PlatformSpecific android="true"/></Object>)");
    EXPECT_EQ(Util::isTV(), kindle);
    EXPECT_TRUE(Find("Both"));
    // An object for Kindle alone is missing even on the Amazon model, while the one for Android
    // alone goes missing just there.
    EXPECT_FALSE(Find("Kindle"));
    EXPECT_EQ(Find("Android") == nullptr, kindle);
  }
}

TEST_F(UtilTest, FitsIntoABoxByTheTighterSide) {
  // The box measures 4 by 2 at scale 2, and half of that leaves 4 by 2 to fill. A thing 10 wide
  // and 1 high gets min(4/10, 2/1) = 0.4. A disabled collider still counts, a 2D one goes before a
  // 3D one, a side of zero is passed over, and without a collider the scale becomes 1.
  const std::pair<std::string, float> cases[] = {
      {R"(<BoxCollider size="10 1 1"/>)", 0.4f},
      {R"(<BoxCollider size="1 10 1" enabled="false"/>)", 0.2f},
      {R"(<BoxCollider size="9 9 9"/><BoxCollider2D size="1 1"/>)", 2},
      {R"(<BoxCollider size="0 4 1"/>)", 0.5f},
      {"", 1}};
  for (const auto& [collider, scale] : cases) {
    LoadXml(R"(<Object name="Box" scale="2"><BoxCollider size="4 2 1"/></Object>
               <Object name="Thing" scale="3">)" +
            collider + "</Object>");
    Util::FitIntoBoxCollider(*Find("Thing"), *Find<BoxCollider>("Box"), 0.5f);
    EXPECT_NEAR(Find("Thing")->localScale().x, scale, 0.0011f) << collider;
  }
}

TEST_F(UtilTest, FindInChildrenGoesDepthFirstPastInactiveObjects) {
  // Off/X would come first but its parent is inactive, and a search by breadth would return the
  // shallower Root/X.
  LoadXml(R"(<Object name="Root">
      <Object name="Off" active="false"><Object name="X"/></Object>
      <Object name="On"><Object name="X"/></Object>
      <Object name="X"/></Object>)");
  EXPECT_EQ(Util::FindInChildren(*Find("Root"), "X")->path(), "Root/On/X");
  EXPECT_FALSE(Util::FindInChildren(*Find("Root"), "Off"));
}

TEST_F(UtilTest, QuittingSavesAtOnce) {
  Preferences::SetInt("coins", 3);
  Util::CustomApplicationQuit();
  EXPECT_TRUE(Application::isQuitting());
  EXPECT_TRUE(Contains(ReadFile(folder() / "preferences.xml"), "coins"));
}

}  // namespace
}  // namespace game::core
