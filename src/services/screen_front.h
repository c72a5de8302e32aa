// ScreenFront: what lies behind every screen's advertising, promotion and sign-up operations.
//
// It keeps the schedule of the ads: no full-screen ad in the first four minutes, nor within four
// minutes of game time after the last attempt. With no server in the settings it sends no request.
#pragma once

#include "ui/sections/screen_services.h"

namespace game::services {

class ScreenFront final : public ui::ScreenServices {
 public:
  /// For the start of each run.
  static void Install() { installed = std::make_unique<ScreenFront>(); }

  void SetupAds() override;
  void ShowInterstitial(bool shouldIgnoreLastDisplayTime) override;
  void ShowBannerAd(bool shouldBeOnTop) override;
  void HideBannerAd() override;
  void DisposeBannerAd() override;
  void DisposeAllAds() override;
  bool IsInterstitialOpen() override;
  bool IsRewardAdAvailable() override;
  void ShowRewardAd() override;

  Routine GetPromo(ui::ScreenController& screen, std::string appName, std::string freeVersion,
                   std::string os) override;
  /// The address never reaches the log.
  Routine RegisterEmail(std::string email, std::string source) override;
  void ShowSignupGUI(ui::ScreenController& screen, Gui& gui) override;

 private:
  double lastInterstitialDisplayTimeInSeconds = 0;
  bool isLastBannerAdOnTop = true;
};

}  // namespace game::services
