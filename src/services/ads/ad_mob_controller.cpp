/*
 * Keeps a banner, a full-screen ad and a rewarded video going on top of an AdNetwork. A request
 * first calls Initialize, which reads the stored consent again, and then loads an ad with what
 * RequestFor builds. The network's thread only sets atomic flags or posts to the inbox; the rest
 * of the state belongs to the main thread. OnFrame updates the network and then runs the inbox,
 * where failed full-screen ads are dropped and reward listeners are told. Calls that may throw go
 * through Try, which turns an exception into a logged warning.
 */
#include "services/ads/ad_mob_controller.h"

#include <atomic>
#include <mutex>

#include "core/long_lived.h"
#include "engine/base/guard.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "engine/system/settings.h"
#include "services/ads/local_ad_network.h"

namespace game::services {
namespace {

// A banner that has not loaded is given this long before ShowBanner requests another: requested at
// 100, it is kept at 159 and replaced at 160.
constexpr double kBannerRetrySeconds = 60;
/// So many full-screen ads are replaced in a row, and then none until so long after the last.
constexpr int kMostInterstitialsInARow = 5;
constexpr double kInterstitialRestSeconds = 180;

/// Carries work from the network's thread to the main one, in its order of arrival.
class Inbox {
 public:
  void Post(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }

  void RunAll() {
    std::unique_lock lock(mutex_);
    // The jobs are taken out under the lock and run without it, so a job may post another without
    // a deadlock. That one waits for the next RunAll.
    const auto jobs = std::exchange(jobs_, {});
    lock.unlock();
    for (const auto& job : jobs) job();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> jobs_;
};

// What the network's thread writes. Each ad gets flags of its own, so a late notice from one that
// has been replaced sets flags that nobody reads.

struct BannerFlags {
  std::atomic<bool> isBannerLoaded = false;
};

struct InterstitialFlags {
  // True means that nothing is left to show, so with a fresh slot ShowFullscreen requests an ad.
  std::atomic<bool> hasShownTheCurrentlyLoadedInterstitial = true;
  std::atomic<bool> isInterstitialOpen = false;
};

// Assigning {} replaces the ad and its flags together. The old listener's shared pointer keeps the
// old flags alive for late notices.
template <class Flags>
struct Slot {
  std::unique_ptr<Ad> ad;
  std::shared_ptr<Flags> flags = std::make_shared<Flags>();
};

/// The order matters: the ads go before their network, and its thread ends before the inbox does.
struct State {
  Inbox inbox;
  std::unique_ptr<AdNetwork> network = std::make_unique<LocalAdNetwork>();
  bool isInitialized = false;
  bool npa = true;

  Slot<BannerFlags> bannerView;
  bool isBannerSetToVisibleByApp = false;
  double lastBannerTimestamp = 0;

  Slot<InterstitialFlags> interstitial;
  int numOfTimesFullscreenIsLoaded = 0;
  // 0 means that nothing has been requested yet; DisposeAllAds goes back to it.
  double lastInterstitialTimestamp = 0;

  std::unique_ptr<Ad> rewardBasedVideo;
  bool isRewardVideoCompleted = false;
};

State& state = ProcessWide<State>();

/// Calls into the network, and says whether that went well.
template <class Call>
bool Try(std::string_view logPrefix, Call&& call) {
  // Only std::exception is caught; anything else that is thrown passes on to the caller.
  try {
    call();
    return true;
  } catch (const std::exception& failure) {
    LogWarning("{}{}", logPrefix, failure.what());
    return false;
  }
}

bool IsLoaded(const Ad* ad) {
  bool isLoaded = false;
  Try("AdMobController::IsLoaded ERROR ", [&] { isLoaded = ad && ad->IsLoaded(); });
  return isLoaded;
}

void LogNotice(std::string_view source, AdEvent event, std::string_view detail) {
  // Indexed by the value of the event, so the names have to stay in the order of AdEvent, and a
  // new event needs a name here.
  constexpr const char* kNames[] = {
      "loaded", "failed to load",         "opening", "started", "rewarded",
      "closed", "leaving the application"};
  Log("AdMobController {} {} {}", source, kNames[static_cast<int>(event)], detail);
}

AdRequest RequestFor(std::string unitId) {
  AdRequest request{.unitId = std::move(unitId), .extras = {{"max_ad_content_rating", "T"}}};
  if (state.npa) request.extras["npa"] = "1";
  if (QVAdSettings::TEST_MODE()) {
    request.testDevices = Settings::GetList("adTestDevices");
    // LocalAdNetwork serves only requests that list this device. Outside test mode the list stays
    // empty, and its loads end in FailedToLoad.
    request.testDevices.emplace(request.testDevices.begin(), kSimulatorDevice);
  }
  return request;
}

void RequestBanner(BannerEdge edge) {
  AdMobController::Initialize();
  // The old banner goes before the new one is made, and the listener below has to capture the
  // fresh flags.
  state.bannerView = {};
  state.bannerView.ad = state.network->CreateBanner(
      edge, [flags = state.bannerView.flags](AdEvent event, const std::string& detail) {
        LogNotice("banner", event, detail);
        if (event == AdEvent::Loaded) flags->isBannerLoaded = true;
      });
  state.bannerView.ad->Load(RequestFor(QVAdSettings::AdMobAndroidBannerId()));
}

void ForgetFailedInterstitial(const std::shared_ptr<InterstitialFlags>& flags) {
  // The ad may have been replaced since the failure was posted. Comparing the flag pointers keeps
  // an old failure from dropping the new ad.
  if (flags != state.interstitial.flags) return;
  // With no ad in the slot, the next CreateFullscreen makes a request whatever the flag and the
  // count say.
  state.interstitial.ad.reset();
  flags->isInterstitialOpen = false;
}

void RequestInterstitial() {
  AdMobController::Initialize();
  state.interstitial = {};
  state.interstitial.ad = state.network->CreateInterstitial(
      [flags = state.interstitial.flags](AdEvent event, const std::string& detail) {
        LogNotice("interstitial", event, detail);
        if (event == AdEvent::Loaded) flags->hasShownTheCurrentlyLoadedInterstitial = false;
        if (event == AdEvent::Closed) flags->isInterstitialOpen = false;
        if (event == AdEvent::FailedToLoad) {
          // The slot belongs to the main thread, so the ad is not dropped here on the network's
          // thread.
          state.inbox.Post([flags] { ForgetFailedInterstitial(flags); });
        }
      });
  state.interstitial.ad->Load(RequestFor(QVAdSettings::AdMobAndroidInterstitialId()));
}

void TellRewardListeners(void (RewardAdListener::*operation)()) {
  for (RewardAdListener* listener : FindAll<RewardAdListener>()) {
    Guarded(listener, [&] { (listener->*operation)(); });
  }
}

/// On the main thread, all of them, so that a load cannot overtake the close before it.
void OnRewardedVideoEvent(AdEvent event) {
  // The flag links two separate notices: Rewarded sets it and Closed reads it, so closing a video
  // before its reward calls no listener. Loaded clears it for the next round.
  if (event == AdEvent::Loaded) {
    state.isRewardVideoCompleted = false;
  } else if (event == AdEvent::Rewarded) {
    state.isRewardVideoCompleted = true;
    TellRewardListeners(&RewardAdListener::OnRewardVideoCompleted);
  } else if (event == AdEvent::Closed && state.isRewardVideoCompleted) {
    TellRewardListeners(&RewardAdListener::OnRewardVideoClosed);
    AdMobController::CreateRewardBasedVideo();
  }
}

std::string UnitId(std::string_view key, std::string_view sampleKey) {
  return Settings::GetString(QVAdSettings::TEST_MODE() ? sampleKey : key);
}

}  // namespace

bool QVAdSettings::TEST_MODE() { return Settings::GetBool("adTestMode"); }
std::string QVAdSettings::AdMobAndroidAppId() { return Settings::GetString("adAppId"); }
std::string QVAdSettings::AdMobAndroidBannerId() {
  return UnitId("adBannerId", "adSampleBannerId");
}
std::string QVAdSettings::AdMobAndroidInterstitialId() {
  return UnitId("adInterstitialId", "adSampleInterstitialId");
}
std::string QVAdSettings::AdMobAndroidRewardedId() {
  return UnitId("adRewardedId", "adSampleRewardedId");
}

// Has to come before the first Initialize: isInitialized is not cleared here, so a network set
// later would not be initialized.
void AdMobController::SetNetwork(std::unique_ptr<AdNetwork> network) {
  state.network = std::move(network);
}

void AdMobController::Initialize() {
  if (!state.isInitialized) {
    // A failure leaves the flag false, so the next call tries again.
    state.isInitialized = Try("AdMobController ERROR in Initialize() ",
                              [] { state.network->Initialize(QVAdSettings::AdMobAndroidAppId()); });
  }
  // Read on every call, not just the first, so a request carries a choice made since the last one.
  // It also overrides whatever SetConsent was given directly.
  SetConsent(Preferences::GetString(kConsentKey, kNonPersonalisedAds));
}

void AdMobController::SetConsent(std::string_view new_consent) {
  state.npa = new_consent != kPersonalisedAds;
}

void AdMobController::ShowBanner(BannerEdge edge) {
  state.isBannerSetToVisibleByApp = true;
  // A slot without an ad has nothing to wait for, so after DisposeBannerAd a new banner is
  // requested even within the 60 seconds.
  const bool wasRequestedLately = state.bannerView.ad && state.lastBannerTimestamp != 0 &&
                                  Time::now() - state.lastBannerTimestamp < kBannerRetrySeconds;
  Try("AdMobController::ShowBannerAd ERROR ", [&] {
    if (state.bannerView.flags->isBannerLoaded || wasRequestedLately) {
      // One that was hidden while it was loading is to show after all.
      state.bannerView.ad->Show();
    } else {
      // Set before the request, so that one whose Load throws is not repeated until the retry time
      // is over either.
      state.lastBannerTimestamp = Time::now();
      RequestBanner(edge);
    }
  });
}

void AdMobController::HideBannerAd() {
  // Goes on only if ShowBanner was called since the last hide.
  if (!std::exchange(state.isBannerSetToVisibleByApp, false)) return;
  if (!state.isInitialized) Initialize();
  if (!state.bannerView.ad) return;
  Try("AdMobController::HideBannerView ERROR ", [] { state.bannerView.ad->Hide(); });
}

void AdMobController::DisposeBannerAd() {
  HideBannerAd();
  state.bannerView = {};
}

void AdMobController::CreateFullscreen() {
  // Without a component no OnFrame empties the inbox, and a posted failure has to be handled
  // before the slot is judged below.
  if (!instance) state.inbox.RunAll();
  // Measured from the last request, not the last showing. After a fifth request at 400, a call at
  // 580 still finds the count at 5, and one at 581 starts again from 0.
  if (Time::now() - state.lastInterstitialTimestamp > kInterstitialRestSeconds) {
    state.numOfTimesFullscreenIsLoaded = 0;
  }
  const bool isDueForReplacement = state.numOfTimesFullscreenIsLoaded < kMostInterstitialsInARow &&
                                   state.interstitial.flags->hasShownTheCurrentlyLoadedInterstitial;
  // Keeps an ad that is still waiting to be shown, or any ad once the limit is reached. The last
  // two conditions let through a first request and one after a failure.
  if (!isDueForReplacement && state.lastInterstitialTimestamp != 0 && state.interstitial.ad) return;

  // An ad whose request never went out would be waited for for ever.
  if (!Try("AdMobController::CreateFullscreen ERROR ", RequestInterstitial)) {
    state.interstitial = {};
  }
  // An ad on its way counts as not shown, so further calls do not replace it while it loads.
  state.interstitial.flags->hasShownTheCurrentlyLoadedInterstitial = false;
  state.lastInterstitialTimestamp = Time::now();
  ++state.numOfTimesFullscreenIsLoaded;
}

void AdMobController::ShowFullscreen() {
  // CreateFullscreen may replace the slot and free these flags, so they must not be used after
  // that call.
  InterstitialFlags& flags = *state.interstitial.flags;
  // The exchange marks the ad as used up before it is shown. If it was already, this call only
  // asks for a new ad and shows nothing.
  if (flags.hasShownTheCurrentlyLoadedInterstitial.exchange(true)) {
    CreateFullscreen();
  } else if (IsFullscreenLoaded()) {
    // Set before Show, because the close comes on another thread. Set afterwards, it could
    // overwrite that notice and stay true.
    flags.isInterstitialOpen = true;
    if (!Try("AdMobController::ShowFullscreen ERROR ", [] { state.interstitial.ad->Show(); })) {
      flags.isInterstitialOpen = false;
    }
  } else {
    Log("Interstitial is not ready yet.");
  }
}

bool AdMobController::IsFullscreenLoaded() { return IsLoaded(state.interstitial.ad.get()); }

bool AdMobController::IsInterstitialOpen() { return state.interstitial.flags->isInterstitialOpen; }

void AdMobController::CreateRewardBasedVideo() {
  Initialize();
  const std::string unitId = QVAdSettings::AdMobAndroidRewardedId();
  if (unitId.empty() || !state.rewardBasedVideo || IsRewardReady()) return;
  Try("AdMobController::CreateRewardBasedVideo ERROR ",
      [&] { state.rewardBasedVideo->Load(RequestFor(unitId)); });
}

void AdMobController::ShowRewardVideo() {
  if (!IsRewardReady()) return;
  Try("AdMobController::ShowRewardVideo ERROR ", [] { state.rewardBasedVideo->Show(); });
}

bool AdMobController::IsRewardReady() { return IsLoaded(state.rewardBasedVideo.get()); }

void AdMobController::DisposeAllAds() {
  DisposeBannerAd();
  state.interstitial = {};
  state.lastInterstitialTimestamp = 0;
}

void AdMobController::OnCreated() { core::KeepFirstInstance(instance, *this); }

void AdMobController::OnBegin() {
  Try("AdMobController::OnBegin ERROR ", [] {
    // This only creates the object; loading it is left to CreateRewardBasedVideo.
    state.rewardBasedVideo =
        state.network->CreateRewardedVideo([](AdEvent event, const std::string& detail) {
          LogNotice("rewarded video", event, detail);
          state.inbox.Post([event] { OnRewardedVideoEvent(event); });
        });
  });
}

void AdMobController::OnFrame() {
  // The update comes first: LocalAdNetwork waits in it for its notices, so the jobs they post run
  // in this same frame.
  Try("AdMobController::OnFrame ERROR ", [] { state.network->Update(); });
  state.inbox.RunAll();
}

}  // namespace game::services
