/*
 * These tests follow the privacy question from the document a server sends to the answer that is
 * stored. A local test server plays the host, and the title of the dialog tells which texts won:
 * "Served" for the document's, the built-in title for the fallback. The parameterised suite boots
 * the game twice for each kind of server, while the other tests open the dialog directly in a
 * small scene. The server has to be set up before the dialog is created, and the stored answer
 * under "GDPR_npa" is what the checks look at last.
 */
#include <gmock/gmock.h>

#include "engine/render/text.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "engine/system/settings.h"
#include "services/consent/gdpr_dialog_controller.h"
#include "services/test_server.h"
#include "support/game_test.h"

namespace game::services {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr char kPath[] = "/gdpr/cst.xml";
constexpr char kBuiltInTitle[] = "Your privacy";

// The first text goes in unescaped, so callers can pass markup, entities or broken bytes through
// it. The title has white space around it, which must be gone when it is shown.
std::string Document(std::string_view text1, std::string_view rest = "") {
  return fmt::format(
      "<consent><page><titleText>\n Served </titleText><text1>{}</text1></page><text2>Two</text2>"
      "<yesText>Aye</yesText><noText>Nay</noText>{}</consent>",
      text1, rest);
}

std::string Repeated(std::string_view text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

class ConsentTest : public GameTest {
 protected:
  void Serve(TestServer::Answer answer) {
    server.Serve(kPath, std::move(answer));
    Settings::Set("serverAddress", server.address());
  }
  void AwaitDialog() {
    Until([] { return GDPRDialogController::isVisible; }, "the dialog");
    // Being visible is not enough to take a press; the wait lets the dialog finish appearing.
    Wait(0.5);
  }
  void OpenDialog(const std::string& objects = "") {
    // Loading a scene first also removes a dialog left by an earlier round, so a test can call
    // this in a loop.
    LoadXml(kCamera + objects);
    GDPRDialogController::CreateInstance(true);
    AwaitDialog();
  }
  void Choose(std::string_view button) {
    Press(button);
    // Time for one page to give way to the next; a press that comes sooner is ignored.
    Wait(0.3);
  }
  // The fallback "none" tells a missing answer from both stored ones, "pa" and "npa".
  static std::string stored() { return Preferences::GetString("GDPR_npa", "none"); }

  TestServer server;
};

struct FirstRun {
  std::string name;
  enum { NoHost, Refuses, Answers } server = Answers;
  TestServer::Answer answer;
  std::string title = kBuiltInTitle;  ///< Empty for no dialog.
};

void PrintTo(const FirstRun& run, std::ostream* out) { *out << run.name; }

class BootTest : public ConsentTest, public testing::WithParamInterface<FirstRun> {
 protected:
  void Boot() {
    if (GetParam().server == FirstRun::Answers) Serve(GetParam().answer);
    if (GetParam().server == FirstRun::Refuses) {
      // The temporary server is gone at the end of this statement, so its address is one where
      // nobody listens any more.
      Settings::Set("serverAddress", TestServer().address());
    }
    Load("");
  }
};

TEST_P(BootTest, ReachesTheTitleAndAsksOnlyOnce) {
  DefineScene("TitleScene");
  const bool asks = !GetParam().title.empty();
  Boot();
  if (asks) {
    AwaitDialog();
    // Without an answer the boot scene must stay, however long the player takes.
    Wait(5);
    ASSERT_EQ(Scenes::current(), "BootScene");
    EXPECT_EQ(TextOf("GDPRDialog1/TitleText"), GetParam().title);
    Press("YesButton");
  }
  UntilScene("TitleScene");

  Restart();
  DefineScene("TitleScene");
  EXPECT_EQ(stored(), asks ? "pa" : "none");
  Boot();
  UntilScene("TitleScene");
  // The log covers both boots. A player who answered was asked once and the texts were fetched
  // once. Without a dialog nothing is stored, so the second boot fetches them again, which makes
  // two.
  EXPECT_EQ(log().Count("GDPRDialogController::ShowDialog"), asks ? 1 : 0);
  EXPECT_EQ(log().Count("GDPRDialogController::GetText"), asks ? 1 : 2);
}

// A server that fails in whatever way still leads to the question, with the built-in texts. Only a
// good document can switch it off, and "enableCheck" has to match exactly: the space before "yes"
// is enough to disable the dialog.
INSTANTIATE_TEST_SUITE_P(
    Servers, BootTest,
    testing::Values(FirstRun{"NoHost", FirstRun::NoHost}, FirstRun{"Refused", FirstRun::Refuses},
                    FirstRun{.name = "Slow", .answer = {.body = Document("One"), .stalls = true}},
                    FirstRun{.name = "ErrorStatus",
                             .answer = {.body = Document("One"), .status = 500}},
                    FirstRun{.name = "BadDocument", .answer = {"Service unavailable"}},
                    FirstRun{.name = "GoodDocument",
                             .answer = {Document("One", "<enableCheck>yes</enableCheck>")},
                             .title = "Served"},
                    FirstRun{.name = "DisablingDocument",
                             .answer = {Document("One", "<enableCheck> yes</enableCheck>")},
                             .title = ""}),
    testing::PrintToStringParamName());

TEST_F(ConsentTest, BadDocumentsGetTheBuiltInTexts) {
  // Nearly all of these carry the title "Served", so the built-in title shows that the whole
  // document was dropped and not mixed with the built-in texts. The two "to read" cases are well
  // formed and small enough to parse, but would not fit the panel.
  const std::pair<std::string, std::string> kDocuments[] = {
      {"huge", Document(Repeated("word ", 20'000))},
      {"deep", Document(Repeated("<a>", 2000) + Repeated("</a>", 2000))},
      {"not UTF-8", Document("caf\xe9 au lait")},
      {"no such character", Document("&#xD800;")},
      {"cut short", Document("One").substr(0, Document("One").size() - 4)},
      {"declared entities", "<!DOCTYPE consent [<!ENTITY a 'aa'>]>" + Document("One")},
      {"unknown entities", Document("&a;&a;")},
      {"too many words to read", Document(Repeated("word ", 3000))},
      {"too many lines to read", Document(Repeated("a\n", 20))},
      {"a text missing", "<consent><titleText>Served</titleText></consent>"}};
  for (const auto& [fault, xml] : kDocuments) {
    Serve({xml});
    OpenDialog();
    EXPECT_EQ(TextOf("GDPRDialog1/TitleText"), kBuiltInTitle) << fault;
  }
}

TEST_F(ConsentTest, DownloadedTextIsPlainAndStaysInItsPanel) {
  // The CDATA section yields a literal "<b>", while real elements lose their tags and keep their
  // text. With marks off, the label shows that "<b>" as it is instead of taking it for formatting.
  Serve({Document("<![CDATA[<b>]]>Caf\u00e9 <i>&amp;</i> <i>tea</i><text1/>")});
  OpenDialog();
  EXPECT_EQ(TextOf("GDPRDialog1/Text"), "<b>Caf\u00e9 & tea");
  EXPECT_FALSE(Find<Text>("GDPRDialog1/Text")->marks);
  EXPECT_EQ(TextOf("YesButton"), "Aye");
  Choose("NoButton");
  EXPECT_EQ(TextOf("GDPRDialog2/Text"), "Two");
  EXPECT_EQ(server.requests().at(0).headers.at("User-Agent"), "Mahjong/0.1");

  // Many words, one word with no place to break, and many lines. Each has to be shown in full and
  // still fit the box in both directions.
  for (const std::string& text :
       {Repeated("word ", 120), Repeated("W", 200), Repeated("a\n", 10)}) {
    Serve({Document(text)});
    OpenDialog();
    const Text& label = *Find<Text>("GDPRDialog1/Text");
    ASSERT_EQ(label.text, Trim(text));
    EXPECT_LE(label.localBounds().size.x, label.box.x + 0.1f) << text.substr(0, 5);
    EXPECT_LE(label.localBounds().size.y, label.box.y + 0.1f) << text.substr(0, 5);
  }
}

TEST_F(ConsentTest, OnlyTheFinalAnswerCountsAndOnlyOnce) {
  OpenDialog(R"(<Include prefab="common/long_lived"/>)");
  Choose("NoButton");
  Choose("GDPRDialog2/BackButton");
  EXPECT_EQ(stored(), "none");
  Press("YesButton");
  Press("NoButton");  // The page has not faded yet.
  // Only the first of these three presses counts, as the page is already on its way out. That
  // makes one broadcast and three click sounds: No, Back and Yes.
  Press("YesButton");
  EXPECT_EQ(stored(), "pa");
  EXPECT_EQ(log().Count("BroadcastChoice"), 1);
  EXPECT_EQ(log().Count("PlayClickSound"), 3);
  EXPECT_TRUE(GDPRDialogController::isVisible);
  Wait(1.1);
  EXPECT_FALSE(GDPRDialogController::isVisible);

  GDPRDialogController::CreateInstance(true);
  // A second request before the dialog is up must do no harm: one dialog comes, and it can be
  // answered as usual.
  GDPRDialogController::CreateInstance(false);
  AwaitDialog();
  Choose("NoButton");
  Choose("AgreeButton");
  EXPECT_EQ(stored(), "npa");
}

TEST_F(ConsentTest, KeysAnswerAndPressingSelectThroughoutDeclines) {
  OpenDialog();
  for (const Key key : {Key::Return, Key::Return, Key::Escape, Key::Return, Key::Return}) {
    // Checked before each press, so none of the first four keys may store anything; only the
    // fifth, the confirmation on the second page, does.
    ASSERT_EQ(stored(), "none");
    PressKey(key);
    Wait(0.3);
  }
  EXPECT_EQ(stored(), "npa");
}

TEST_F(ConsentTest, LeavingTheSceneStoresNothingAndAllowsANewDialog) {
  OpenDialog();
  // Leaving counts as no answer, and the visible flag has to be cleared with the scene, or no
  // later dialog could be told from this one.
  LoadXml(kCamera);
  EXPECT_FALSE(GDPRDialogController::isVisible);
  EXPECT_EQ(stored(), "none");
  OpenDialog();
}

TEST_F(ConsentTest, LinksOpenTheShippedPagesUntilASiteIsSet) {
  LoadXml(kCamera + R"(
    <Object name="ScreenController"><PolicyLink/></Object>
    <Object name="PrivacyAndRate"><BoxCollider/><GenericButton/></Object>)");
  Choose("PrivacyAndRate");
  GDPRDialogController::CreateInstance(true);
  AwaitDialog();
  Choose("GDPRDialog1/LearnMoreButton");
  // Set between two clicks on the same button, so the address is read at each click.
  // "example.org/" gains the scheme, and its final slash is not doubled in the link.
  Settings::Set("appsSiteAddress", "example.org/");
  Choose("GDPRDialog1/LearnMoreButton");
  EXPECT_THAT(openedLinks(),
              ElementsAre(EndsWith("/pages/policy.html"), "market://details?id=org.example.mahjong",
                          EndsWith("/pages/ads.html"), "https://example.org/links/ads.html"));
  EXPECT_EQ(Preferences::GetString("rate_dialog_player_has_rated"), "yes");
}

}  // namespace
}  // namespace game::services
