// Promotion, sign-up and sharing.

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "engine/system/http.h"
#include "engine/system/settings.h"
#include "engine/widgets/gui.h"
#include "services/promo_popup_controller.h"
#include "services/test_server.h"
#include "support/game_test.h"

namespace game::services {
namespace {

using testing::ElementsAre;
using ui::ScreenController;

constexpr char kSignupPath[] = "/subscribe/register.php";

// Draws the sign-up form by itself, so a test can open it by setting the flags, without the rest
// of a real screen.
class SignupScreen : public ScreenController, public GuiClient {
 public:
  void OnDrawGui(Gui& gui) override {
    if (!shouldShowSignupPopUp) return;
    gui.Window({100, 100, signupPopupWindowWidth, signupPopupWindowHeight}, "Signup",
               [&] { ShowSignupGUI(gui); });
  }
};

class PromotionTest : public GameTest {
 protected:
  // The address is set before the scene loads, so whatever loads with it already finds the test
  // server.
  PromotionTest() {
    Settings::Set("serverAddress", server.address());
    LoadXml(R"(
      <Object name="Main Camera" prefab="common/camera"/>
      <Object name="PromoPopup" prefab="services/promo_popup"/>
      <Object name="ShareButtons" prefab="services/share_buttons" position="0 30"/>)");
    screen = &CreateObject("ScreenController").Add<SignupScreen>();
  }

  // Sets both flags each time, since a finished sign-up leaves them false. The two frames let the
  // form be drawn before the typing starts. The tap goes to a fixed point, so moving or resizing
  // the form means changing it here.
  void SignUp(std::string_view email) {
    screen->signupEmail = "";
    screen->shouldShowSignupPopUp = screen->isSignupPopUpOpen = true;
    Frames(2);
    Type(email);
    Tap({250, 295});
    Wait(0.3);
  }

  TestServer server;
  Handle<SignupScreen> screen;
};

// A server may echo the address in any spelling, so the log keeps only what the request came to.
TEST_F(PromotionTest, ASignUpSendsTheAddressAndLogsOnlyItsOutcome) {
  // The byte counts are the lengths of the replies: "Welcome, " is 9 and the address 19, which
  // gives 28. The fifth reply counts as an error in spite of its status 200, and it alone among
  // those has the word "error" in its text. With status 503 no length is logged.
  const std::pair<TestServer::Answer, std::string> kOutcomes[] = {
      {{"Welcome, ann+b&c@example.org"}, "RegisterEmail ok status 200, 28 bytes"},
      {{"Hi ann&#x40;example&#46;org"}, "RegisterEmail ok status 200, 27 bytes"},
      {{"Hi ANN&#64;EXAMPLE.ORG"}, "RegisterEmail ok status 200, 22 bytes"},
      {{"Hi ann at example dot org"}, "RegisterEmail ok status 200, 25 bytes"},
      {{"no error for Ann%2Bb%26c%40example.org"}, "RegisterEmail error status 200, 38 bytes"},
      {{.body = "Welcome ann@example.org", .status = 503}, "RegisterEmail error status 503"}};
  for (const auto& [answer, line] : kOutcomes) {
    server.Serve(kSignupPath, answer);
    SignUp("Ann+b&c@example.org");
    EXPECT_EQ(log().Count(line), 1) << line;
    EXPECT_FALSE(screen->shouldShowSignupPopUp || screen->isSignupPopUpOpen);
  }
  // In a query a bare "+" can be read as a space and "&" would start a new parameter, so they have
  // to arrive as %2B and %26.
  EXPECT_EQ(server.requests().at(0).target,
            "/subscribe/register.php?email=Ann%2Bb%26c%40example.org&source=tumble_orchard");

  // This server is a temporary and is gone by the end of the statement, so the next sign-up goes
  // to a port where it no longer listens. That makes the third error, after the two in the loop.
  Settings::Set("serverAddress", TestServer().address());
  SignUp("Ann+b&c@example.org");
  EXPECT_EQ(log().Count("RegisterEmail error "), 3);
  // Each line is a copy, because it is put in lower case in place; otherwise "EXAMPLE" from the
  // third reply would slip past the search.
  for (std::string line : log().lines()) {
    std::ranges::transform(line, line.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_FALSE(Contains(line, "example")) << line;
  }
}

TEST_F(PromotionTest, APromotionRequestEncodesItsValues) {
  server.Serve("/apps/promo/getPromo.php", {"Try archery"});
  // The space, the "&" and the "=" in these values would break the query apart if they were sent
  // as they are.
  screen->StartRoutine(&ScreenController::GetPromo, "Tiles & more", "a=b", "Linux");
  Frames(1);
  EXPECT_EQ(server.requests().at(0).target,
            "/apps/promo/getPromo.php?app=Tiles%20%26%20more&freeVersion=a%3Db&os=Linux");
  EXPECT_EQ(log().Count("OnPromoLoaded 11 bytes"), 1);
  EXPECT_EQ(log().Count("archery"), 0) << "the reply's text is never logged";
}

TEST_F(PromotionTest, ARequestNeedsAServerAndEndsWithItsScene) {
  // Stands for a request still under way. Asking it for the reply throws, so the routine has to
  // look at isDone() first and may not block the game.
  struct Endless : HttpTransfer, Referent {
    bool isDone() const override { return false; }
    const HttpReply& reply() const override { throw std::logic_error("it would never return"); }
  };
  Handle<Endless> transfer;
  // Ownership goes to the caller, and the handle only watches: it turns null once the transfer is
  // destroyed, which the end of the test relies on.
  Http::SetClient([&](const HttpRequest&) {
    auto endless = std::make_unique<Endless>();
    transfer = endless.get();
    return endless;
  });
  // The empty address comes first, while the handle is still null, so the first round shows that
  // no transfer was made at all.
  for (const std::string address : {"", "example.org"}) {
    Settings::Set("serverAddress", address);
    SignUp("ann@example.org");
    EXPECT_EQ(transfer != nullptr, !address.empty());
  }
  // Changing the scene ends the routine that held the transfer, and the transfer has to go with
  // it.
  LoadXml(kCamera);
  EXPECT_FALSE(transfer);
}

TEST_F(PromotionTest, ThePictureOpensItsLinkAndItsIconOnlyClosesIt) {
  const Texture picture{.width = 400, .height = 200};
  PromoPopupController& popup = *Find<PromoPopupController>();
  popup.SetPromoLink("https://example.org/archery");
  popup.SetPromoImage(picture);
  // The popup is put back at -30 for each press and has to end at -50 both times. Two presses but
  // a single opened link show that the icon closes it without following the link.
  for (const char* target : {"PromoCloseIcon", "PromoPopup"}) {
    popup.object().SetPosition({0, 0, -30});
    Press(target);
    Wait(4.5);
    EXPECT_FLOAT_EQ(popup.object().position().y, -50) << target;
  }
  EXPECT_THAT(openedLinks(), ElementsAre("https://example.org/archery"));
}

TEST_F(PromotionTest, TheButtonsOfUnavailableNetworksStayHidden) {
  // Even a button that is switched on by hand has to stay out of sight; Child reaches it under its
  // parent, where Find would pass over an inactive object.
  Find("ShareButtons")->Child("FBShareButton")->SetActive(true);
  EXPECT_FALSE(Find("FBShareButton") || Find("TwitterShareButton"));
  EXPECT_TRUE(Find("ShareButton"));
}

}  // namespace
}  // namespace game::services
