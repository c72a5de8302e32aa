/*
 * Checks how a player's settings file is laid over the values the game already has, how mistakes
 * in it are reported, and which links the application opens. The settings cases write a file,
 * restart the game so that it is read, and look at what the application and the screen then
 * report. The link case goes by the list of opened addresses.
 */
#include "engine/system/settings.h"

#include <gmock/gmock.h>

#include "engine/data/data_node.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsTest : public GameTest {
 protected:
  void RestartWith(const std::string& entries) {
    gameOptions.settingsFile = WriteFile("mine.xml", "<Settings>\n" + entries + "</Settings>");
    Restart();
  }
};

TEST_F(SettingsTest, ThePlayersFileOverridesOnlyWhatItNames) {
  Settings::Set("productName", "Gone at the restart");
  RestartWith(
      R"(<Setting key="deviceModel" value="AFTB"/><Setting key="safeInsetLeft" value="40"/>)");
  EXPECT_EQ(Application::deviceModel(), "AFTB");
  EXPECT_EQ(Application::productName(), "Mahjong");
  // The inset moves the left edge to 40 and takes 40 off a width of 1280, leaving 1240.
  EXPECT_EQ(Screen::safeArea(), (Rect{40, 0, 1240, 800}));
}

TEST_F(SettingsTest, AMistakeIsReportedWithItsFileAndLine) {
  for (const char* entry :
       {R"(<Setting key="deviceModle" value="x"/>)",
        R"(<Setting key="safeInsetTop" value="wide"/>)", R"(<Setting key="platform"/>)",
        R"(<platform value="x"/>)", "<Setting <"}) {
    EXPECT_THAT([&] { RestartWith(entry); }, ThrowsMessage<DataError>(HasSubstr("mine.xml:2:")))
        << entry;
  }
}

TEST_F(SettingsTest, CodeCannotAskForAnUndeclaredKeyOrTheWrongType) {
  EXPECT_THROW(Settings::GetString("nothing"), DataError);
  EXPECT_THROW(Settings::GetString("safeInsetTop"), DataError);
}

using ApplicationTest = GameTest;

TEST_F(ApplicationTest, OpensOnlyWebAndStoreLinksAndShippedPages) {
  for (const char* address :
       {"https://example.org/a?b=c", "", "file:///etc/passwd", "--help", "javascript:alert(1)",
        "http://example.org/a b", "page:../settings", "page:missing", "market://details?id=x"}) {
    Application::OpenLink(address);
  }
  EXPECT_THAT(openedLinks(),
              testing::ElementsAre("https://example.org/a?b=c", "market://details?id=x"));
}

}  // namespace
}  // namespace game
