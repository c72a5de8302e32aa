// The adapters of the ad networks that the game does not use. None talks to a network: every query
// answers that nothing is loaded, and every action does nothing.
#pragma once

#include <string>

#include "core/long_lived.h"
#include "engine/base/process_wide.h"

namespace game::services {

/// The operations that the adapters have in common.
class InertAdapter : public Component {
 public:
  // These are static and not virtual. An adapter that declares the same name hides this one, and a
  // call through InertAdapter still gets the plain answer.
  static bool IsFullscreenLoaded() { return false; }
  static void LoadFullscreen() {}
  static void OnFullscreenLoaded() {}
  static void ShowFullscreen() {}
  static void ShowBannerAd() {}
  static void ShowTopBannerAd() {}
  static void HideBannerAd() {}
};

/// One that also logs its banner's notices.
class LoggingInertAdapter : public InertAdapter {
 public:
  static void OnBannerClicked() { Log("Clicked!\n"); }
  static void OnBannerLoaded() { Log("Loaded!\n"); }
};

/// One whose first instance survives scene loads.
template <class Adapter>
class LastingInertAdapter : public InertAdapter {
 public:
  // Only adapters built on this template pass through KeepFirstInstance; those that derive from
  // InertAdapter directly do not.
  void OnCreated() override { core::KeepFirstInstance(kept_, *this); }

 private:
  // Each Adapter makes a class of its own, and so a handle of its own. With one shared handle, the
  // first AdColonyController and the first HeyZapController would compete for the same place.
  static inline auto& kept_ = ProcessWide<Handle<LastingInertAdapter>>();
};

// The class passes itself as the argument just to get a separate base; the template calls nothing
// on it.
class AdColonyController : public LastingInertAdapter<AdColonyController> {};
class HeyZapController : public LastingInertAdapter<HeyZapController> {};
class AmazonAdController : public InertAdapter {};

class FBAdController : public InertAdapter {
 public:
  static void LoadInterstitial() {}
  static void CreateFullscreen() {}
};

class ChartboostController : public InertAdapter {
 public:
  static bool IsMoreAppsLoaded() { return false; }
  static void LoadMoreApps() {}
  static void ShowMoreApps() {}
  // Silent, unlike the methods of the same name in LoggingInertAdapter, which is not a base of
  // this class.
  static void OnBannerClicked() {}
  static void OnBannerLoaded() {}
};

class AdBuddizController : public InertAdapter {
 public:
  void OnBegin() override { Log("AdBuddizController Not enabled"); }
};

class VideoNetworkAdsController : public LoggingInertAdapter {
 public:
  // Hides the inherited query to log each time it is asked. The answer is the same.
  static bool IsFullscreenLoaded() {
    Log("VideoNetworkAdsController::IsFullscreenLoaded there is no ad");
    return false;
  }
};

class IAdController : public LoggingInertAdapter {
 public:
  static bool IsFullscreenLoaded() {
    Log("IAdController::IsFullscreenLoaded fullscreenAd is null, so returning false");
    return false;
  }
};

class RevMobController : public InertAdapter {
 public:
  static bool IsEnabled() { return false; }
  static void CreateAdLink() {}
  static void ShowAdLink() {}
  static void ShowPopup() {}
  // The capital S makes this pair new names. The inherited ShowFullscreen is not hidden and can be
  // called as well.
  static void CreateFullScreen() {}
  static void ShowFullScreen() {}

  // From here on the methods are not static, so a caller needs an instance.
  void SessionIsStarted() { Log(">>> Session Started"); }
  void SessionNotStarted(const std::string& /*message*/) { Log(">>> Session not started"); }
  void AdDidReceive(const std::string& type) { Log(">>> AdDidReceive: {}", type); }
  void AdDidFail(const std::string& type) { Log(">>> AdDidFail: {}", type); }
  void AdDisplayed(const std::string& type) { Log(">>> AdDisplayed: {}", type); }
  void UserClickedInTheAd(const std::string& type) { Log(">>> AdClicked: {}", type); }
  void UserClosedTheAd(const std::string& type) { Log(">>> AdClosed: {}", type); }
  void EulaIsShown() { Log(">>> EulaShown"); }
  void EulaAccepted() { Log(">>> EulaAccepted"); }
  void EulaRejected() { Log(">>> EulaRejected"); }
  // The install notices are dropped here, while RevMobListener logs them.
  void InstallDidReceive(const std::string& /*message*/) {}
  void InstallDidFail(const std::string& /*message*/) {}
};

// Repeats the ad and install methods of RevMobController without a common interface, so a changed
// signature has to be changed in both. It is no InertAdapter and answers no queries.
class RevMobListener : public Component {
 public:
  void AdDidReceive(const std::string& /*type*/) { Log("Ad did receive."); }
  void AdDidFail(const std::string& /*type*/) { Log("Ad did fail."); }
  void AdDisplayed(const std::string& /*type*/) { Log("Ad displayed."); }
  void UserClickedInTheAd(const std::string& /*type*/) { Log("Ad clicked."); }
  void UserClosedTheAd(const std::string& /*type*/) { Log("Ad closed."); }
  void InstallDidReceive(const std::string& /*message*/) { Log("InstallDidReceive."); }
  void InstallDidFail(const std::string& /*message*/) { Log("InstallDidFail."); }
};

// Not the QVAdSettings of ad_mob_controller.h, which has one letter less and holds the
// identifiers.
class QVAdsSettings {};

}  // namespace game::services
