// AdMobController: the adapter for the ad network. It owns one banner, one full-screen ad and one
// rewarded video, and decides when each is requested again.
//
// Its operations are for the main thread, and none of them throws. Every request carries the
// consent that is stored at that moment. A notice from an ad that has been replaced is ignored.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/process_wide.h"
#include "engine/scene/component.h"
#include "services/ads/ad_network.h"

namespace game::services {

/// The preference that holds the player's choice, and its two values.
inline constexpr char kConsentKey[] = "GDPR_npa";
inline constexpr char kPersonalisedAds[] = "pa";
inline constexpr char kNonPersonalisedAds[] = "npa";

/// The identifiers in the settings. In test mode the units are the network's samples.
class QVAdSettings {
 public:
  static bool TEST_MODE();
  static std::string AdMobAndroidAppId();
  static std::string AdMobAndroidBannerId();
  static std::string AdMobAndroidInterstitialId();
  static std::string AdMobAndroidRewardedId();
};

/// Hears how a rewarded video went.
class RewardAdListener : public Component {
 public:
  virtual void OnRewardVideoCompleted() {}
  /// Only after the reward was earned.
  virtual void OnRewardVideoClosed() {}
};

class AdMobController : public Component {
 public:
  /// For before the first scene; until then the network is a LocalAdNetwork.
  static void SetNetwork(std::unique_ptr<AdNetwork> network);

  static void Initialize();
  /// Anything but "pa" means non-personalised.
  static void SetConsent(std::string_view new_consent);

  /// A banner that has loaded stays at the edge where it was made.
  static void ShowBannerAd() { ShowBanner(BannerEdge::Bottom); }
  static void ShowTopBannerAd() { ShowBanner(BannerEdge::Top); }
  static void HideBannerAd();
  static void DisposeBannerAd();

  /// Requests a full-screen ad if one is needed and not too many have been lately.
  static void CreateFullscreen();
  static void ShowFullscreen();
  static bool IsFullscreenLoaded();
  static bool IsFullscreenReady() { return IsFullscreenLoaded(); }
  static bool IsInterstitialOpen();

  /// Rewarded videos need the component in the scene, and a unit in the settings.
  static void CreateRewardBasedVideo();
  static void ShowRewardVideo();
  static bool IsRewardReady();

  /// Drops the banner and the full-screen ad. The rewarded video stays.
  static void DisposeAllAds();

  void OnCreated() override;
  void OnBegin() override;
  void OnFrame() override;

 private:
  static inline auto& instance = ProcessWide<Handle<AdMobController>>();

  static void ShowBanner(BannerEdge edge);
};

}  // namespace game::services
