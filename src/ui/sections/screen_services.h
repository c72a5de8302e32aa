// ScreenServices: the advertising, promotion and sign-up that every screen can ask for.
//
// They are provided from above, by a subclass that takes the place of `installed`. Until then
// nothing is ever shown, sent or available.
#pragma once

#include <memory>
#include <string>

#include "engine/base/process_wide.h"
#include "engine/scene/routine.h"

namespace game::inline engine {
class Gui;
}

namespace game::ui {

class ScreenController;

class ScreenServices {
 public:
  static inline auto& installed = ProcessWide<std::unique_ptr<ScreenServices>>();
  static ScreenServices& Get() {
    if (!installed) installed = std::make_unique<ScreenServices>();
    return *installed;
  }

  virtual ~ScreenServices() = default;

  virtual void SetupAds() {}
  virtual void ShowInterstitial(bool /*shouldIgnoreLastDisplayTime*/) {}
  virtual void ShowBannerAd(bool /*shouldBeOnTop*/) {}
  virtual void HideBannerAd() {}
  virtual void DisposeBannerAd() {}
  virtual void DisposeAllAds() {}
  virtual bool IsInterstitialOpen() { return false; }
  virtual bool IsRewardAdAvailable() { return false; }
  virtual void ShowRewardAd() {}

  /// These run as routines of the screen that asked, and end with it.
  virtual Routine GetPromo(ScreenController& /*screen*/, std::string /*appName*/,
                           std::string /*freeVersion*/, std::string /*os*/) {
    co_return;
  }
  virtual Routine RegisterEmail(std::string /*email*/, std::string /*source*/) { co_return; }

  /// Draws the contents of the screen's sign-up window.
  virtual void ShowSignupGUI(ScreenController& /*screen*/, Gui& /*gui*/) {}
};

}  // namespace game::ui
