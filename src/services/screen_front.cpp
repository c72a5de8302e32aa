/*
 * Decides when ads appear and which network supplies them, and handles two server requests for
 * screens: the promotion and the mailing list. Full-screen ads are limited by a shared display
 * time, which reward ads also reset. The requests run as routines that wait frame by frame, and
 * the sign-up window starts one of them through its screen.
 */
#include "services/screen_front.h"

#include "core/sound_fx_manager.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/widgets/gui.h"
#include "services/ads/ad_mob_controller.h"
#include "services/ads/inert_adapters.h"
#include "services/server.h"
#include "ui/sections/screen_controller.h"

namespace game::services {
namespace {

using ui::ScreenController;

constexpr double delayPerInterstitial = 240;  // Seconds.
constexpr int kHeyZapPercent = 25;
constexpr int kAdBuddizPercent = 95;
constexpr int kVideoNetworkPercent = 80;

constexpr int kLongestEmail = 30;
constexpr float kSignupCloseSeconds = 0.2f;

bool Chance(int percent) { return Random().Int(0, 100) < percent; }

template <class Adapter>
bool ShowIfLoaded() {
  // The result tells the caller whether to stop or to try the next network.
  if (!Adapter::IsFullscreenLoaded()) return false;
  Adapter::ShowFullscreen();
  return true;
}

void ShowFromSomeNetwork() {
  // HeyZap is considered first, but only on some draws. Otherwise the networks are tried in turn
  // until one shows an ad, and a lost draw passes over a network even if it has one loaded.
  if (HeyZapController::IsFullscreenLoaded() && Chance(kHeyZapPercent)) {
    return HeyZapController::ShowFullscreen();
  }
  if (ShowIfLoaded<AdMobController>()) return;
  if (Chance(kAdBuddizPercent) && ShowIfLoaded<AdBuddizController>()) return;
  if (Chance(kVideoNetworkPercent) && ShowIfLoaded<VideoNetworkAdsController>()) return;
  ShowIfLoaded<AdMobController>();
}

/// What a request came to, without a word of the reply, which may quote what the player typed.
std::string Outcome(const HttpReply& reply) {
  // Status 0 has no HTTP status to report, so the error text is used. Otherwise a failure gives
  // "status 404", say, and a success "status 200, 12 bytes".
  if (reply.status == 0) return reply.error;
  if (!reply.error.empty()) return fmt::format("status {}", reply.status);
  return fmt::format("status {}, {} bytes", reply.status, reply.text.size());
}

}  // namespace

void ScreenFront::SetupAds() {
  // ShowFromSomeNetwork shows only what is already loaded, so the ads are prepared ahead of time.
  AdMobController::CreateFullscreen();
  HeyZapController::LoadFullscreen();
  AdMobController::CreateRewardBasedVideo();
}

void ScreenFront::ShowInterstitial(bool shouldIgnoreLastDisplayTime) {
  // Two waits apply: 240 seconds of real time at the start, and 240 since the last display. With
  // the last at 100 and the time now 300, only 200 have passed, so nothing shows unless the caller
  // overrides it.
  const bool isTooSoon = Time::realNow() < delayPerInterstitial ||
                         Time::now() - lastInterstitialDisplayTimeInSeconds < delayPerInterstitial;
  if (isTooSoon && !shouldIgnoreLastDisplayTime) return;
  lastInterstitialDisplayTimeInSeconds = Time::now();
  ShowFromSomeNetwork();
}

void ScreenFront::ShowBannerAd(bool shouldBeOnTop) {
  // The exchange stores the new position and yields the old one. A banner is disposed of only when
  // the two differ, so repeated calls for the same edge keep it.
  if (std::exchange(isLastBannerAdOnTop, shouldBeOnTop) != shouldBeOnTop) DisposeBannerAd();
  shouldBeOnTop ? AdMobController::ShowTopBannerAd() : AdMobController::ShowBannerAd();
}

void ScreenFront::HideBannerAd() { AdMobController::HideBannerAd(); }
void ScreenFront::DisposeBannerAd() { AdMobController::DisposeBannerAd(); }
void ScreenFront::DisposeAllAds() { AdMobController::DisposeAllAds(); }
bool ScreenFront::IsInterstitialOpen() { return AdMobController::IsInterstitialOpen(); }
bool ScreenFront::IsRewardAdAvailable() { return AdMobController::IsRewardReady(); }

void ScreenFront::ShowRewardAd() {
  // A reward ad counts as a display, so an interstitial does not follow closely on it.
  lastInterstitialDisplayTimeInSeconds = Time::now();
  AdMobController::ShowRewardVideo();
}

Routine ScreenFront::GetPromo(ScreenController& screen, std::string appName,
                              std::string freeVersion, std::string os) {
  // The strings are parameters by value because the routine goes on in later frames, when the
  // caller's own may be gone.
  const auto transfer =
      Fetch({.url = ServerUrl("/apps/promo/getPromo.php",
                              {{"app", appName}, {"freeVersion", freeVersion}, {"os", os}})});
  while (!transfer->isDone()) co_await NextFrame();
  const HttpReply& reply = transfer->reply();
  if (reply.error.empty()) {
    screen.StartRoutine(&ScreenController::OnPromoLoaded, reply.text);
  } else {
    Log("GetPromo error {}", reply.error);
  }
}

Routine ScreenFront::RegisterEmail(std::string email, std::string source) {
  const auto transfer =
      Fetch({.url = ServerUrl("/subscribe/register.php", {{"email", email}, {"source", source}})});
  while (!transfer->isDone()) co_await NextFrame();
  const HttpReply& reply = transfer->reply();
  // The server can also report a failure in the body of a successful reply, so the text is
  // searched as well.
  const bool hasFailed = !reply.error.empty() || Contains(reply.text, "error");
  Log("RegisterEmail {} {}", hasFailed ? "error" : "ok", Outcome(reply));
}

void ScreenFront::ShowSignupGUI(ScreenController& screen, Gui& gui) {
  constexpr float kWidth = ScreenController::signupPopupWindowWidth;
  constexpr float kHeight = ScreenController::signupPopupWindowHeight;
  // Centres a row 30 high: in a window 400 wide, a width of 250 starts at x = 75.
  const auto row = [](float y, float width) { return Rect{(kWidth - width) / 2, y, width, 30}; };

  gui.Label({30, 30, kWidth - 60, 80},
            "Sign up to our mailing list to receive update and new releases news.  Enter your "
            "email in the field below.");
  gui.TextField(row(100, 250), screen.signupEmail, kLongestEmail);
  // Both buttons are called before either result is tested. Joined in one condition, a press on
  // the first would skip the call for the second.
  const bool cancels = gui.Button(row(kHeight - 120, 150), "Cancel");
  const bool signsUp = gui.Button(row(kHeight - 70, 150), "Sign me up!");
  if (!cancels && !signsUp) return;

  core::PlayClickSound();
  screen.shouldShowSignupPopUp = false;
  if (signsUp) {
    screen.StartRoutine(&ScreenController::RegisterEmail, screen.signupEmail, "tumble_orchard");
  }
  // Either button closes the window at once through shouldShowSignupPopUp, while the screen's own
  // closing step follows 0.2 seconds later.
  screen.CallAfter(kSignupCloseSeconds, &ScreenController::CloseSignupPopupFlag);
}

}  // namespace game::services
