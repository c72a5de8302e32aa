// Every suite here has "Thread" in its name, which is what puts it under ThreadSanitizer.

#include <gmock/gmock.h>

#include <atomic>
#include <deque>
#include <thread>

#include "core/scene_hand_over.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "engine/system/settings.h"
#include "services/ads/ad_mob_controller.h"
#include "support/game_test.h"
#include "ui/sections/screen_controller.h"

namespace game::services {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Screens = ui::ScreenController;

constexpr char kLongLived[] = R"(<Include prefab="common/long_lived"/>)";

/// A network whose notices the test sends.
class ScriptedNetwork : public AdNetwork {
 public:
  // What the network keeps of an ad it has created: the listener to call, the request that Load
  // received and whether the ad is ready.
  struct Record {
    AdListener listener;
    AdRequest request;
    bool isLoaded = false;

    // The listener runs on a thread of its own, as the notices of a real network may. The
    // temporary jthread joins at the end of the statement, so the listener has returned when
    // Notify does. The flag is set first, so an ad already counts as loaded when its notice
    // arrives.
    void Notify(AdEvent event) {
      if (event == AdEvent::Loaded) isLoaded = true;
      std::jthread(listener, event, "");
    }
  };

  // Deques, because each ad keeps a reference to its record, and adding at the end of a deque
  // leaves references to the older elements valid.
  std::deque<Record> banners, interstitials, videos;
  int initializations = 0;
  bool throws = false;

  void Initialize(const std::string&) override {
    // Counted before it can throw, so failed attempts are in the number too.
    ++initializations;
    MaybeThrow();
  }
  std::unique_ptr<Ad> CreateBanner(BannerEdge, AdListener listener) override {
    return Create(banners, listener);
  }
  std::unique_ptr<Ad> CreateInterstitial(AdListener listener) override {
    return Create(interstitials, listener);
  }
  std::unique_ptr<Ad> CreateRewardedVideo(AdListener listener) override {
    return Create(videos, listener);
  }

 private:
  struct ScriptedAd : Ad {
    ScriptedAd(ScriptedNetwork& network, Record& record) : network(network), record(record) {}
    void Load(const AdRequest& request) override { record.request = request; }
    bool IsLoaded() const override { return record.isLoaded; }
    // A shown ad is used up and no longer counts as loaded. When the network throws, the ad stays
    // as it was.
    void Show() override {
      network.MaybeThrow();
      record.isLoaded = false;
    }

    ScriptedNetwork& network;
    Record& record;
  };

  std::unique_ptr<Ad> Create(std::deque<Record>& records, const AdListener& listener) {
    return std::make_unique<ScriptedAd>(*this, records.emplace_back(Record{listener}));
  }
  void MaybeThrow() const {
    if (throws) throw std::runtime_error("out of order");
  }
};

class AdapterThreadTest : public GameTest {
 protected:
  AdapterThreadTest() {
    // Hands the ownership over. The reference in this fixture stays usable only as long as the
    // controller keeps this network, and nothing here may delete it.
    AdMobController::SetNetwork(std::unique_ptr<AdNetwork>(&network));
    // Few frames a second keep waits of several minutes short to run.
    Time::SetTargetFrameRate(4);
    LoadXml(kLongLived);
  }

  void LoadInterstitial() {
    Screens::SetupAds();
    // The last record is the newest request, whether this call to SetupAds made it or an earlier
    // ad is still waiting.
    network.interstitials.back().Notify(AdEvent::Loaded);
  }
  /// Whether an ad that was ready got shown.
  bool Shows(bool forced = false) {
    LoadInterstitial();
    Screens::ShowInterstitial(forced);
    const bool isOpen = Screens::IsInterstitialOpen();
    // Closes the ad again, so that the next call does not start with one open.
    if (isOpen) network.interstitials.back().Notify(AdEvent::Closed);
    return isOpen;
  }

  ScriptedNetwork& network = *new ScriptedNetwork;
};

// The gap is 240 seconds. An attempt refused for coming too early does not restart it: 239 seconds
// are too few, and one more is enough. In the second half the 200 seconds at scale 0 do not count,
// so 100 + 141 = 241 seconds have passed at the end.
TEST_F(AdapterThreadTest, FullScreenAdsKeepFourMinutesOfGameTimeApart) {
  Wait(239);
  EXPECT_FALSE(Shows());
  Wait(1);
  EXPECT_TRUE(Shows());

  Wait(100);
  EXPECT_FALSE(Shows());
  Time::SetScale(0);
  Wait(200);
  EXPECT_FALSE(Shows());
  Time::SetScale(1);
  Wait(141);
  EXPECT_TRUE(Shows());
}

TEST_F(AdapterThreadTest, OnlyAForcedAdComesInTheFirstFourRealMinutes) {
  // At this scale 100 real seconds are 1000 of game time, far more than the gap asks for, and
  // still only the forced ad may come.
  Time::SetScale(10);
  Wait(100);
  EXPECT_FALSE(Shows());
  EXPECT_TRUE(Shows(true));
}

TEST_F(AdapterThreadTest, EveryAttemptRestartsTheWait) {
  const std::function<void()> kAttempts[] = {
      [] { Screens::ShowInterstitial(); },  // No ad is ready.
      [this] { Shows(true); }, Screens::ShowRewardAd};
  for (const auto& attempt : kAttempts) {
    Wait(241);
    attempt();
    // Without the restart, 241 + 239 = 480 seconds would have passed and the ad would show. So an
    // attempt counts even when no ad was ready, and a reward ad counts as well.
    Wait(239);
    EXPECT_FALSE(Shows());
  }
}

TEST_F(AdapterThreadTest, FiveAdsAreRequestedInARowAndThenNoneForThreeMinutes) {
  // Each round requests, loads, shows and closes one ad, which makes the five requests counted
  // below.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(Shows(true));
  Wait(180);
  Screens::SetupAds();
  EXPECT_EQ(network.interstitials.size(), 5u);
  Wait(1);
  Screens::SetupAds();
  // The sixth request has had no answer yet, so a second call must not add another.
  Screens::SetupAds();
  EXPECT_EQ(network.interstitials.size(), 6u);

  network.interstitials.back().Notify(AdEvent::FailedToLoad);
  // The notice came from another thread; a frame lets the game take it up before the next call
  // asks for a new ad.
  Frames(1);
  Screens::SetupAds();
  EXPECT_EQ(network.interstitials.size(), 7u);
}

TEST_F(AdapterThreadTest, ABannerIsRequestedAgainAfterAMinuteOrAtAnotherEdge) {
  // A banner without an answer is asked for again after 60 seconds, not after 59. A loaded one is
  // kept even after 100 seconds, until the other edge is wanted.
  Screens::ShowBannerAd(true);
  Wait(59);
  Screens::ShowBannerAd(true);
  EXPECT_EQ(network.banners.size(), 1u);
  Wait(1);
  Screens::ShowBannerAd(true);
  ASSERT_EQ(network.banners.size(), 2u);

  network.banners.back().Notify(AdEvent::Loaded);
  Wait(100);
  Screens::ShowBannerAd(true);
  EXPECT_EQ(network.banners.size(), 2u);
  Screens::ShowBannerAd(false);
  EXPECT_EQ(network.banners.size(), 3u);
}

TEST_F(AdapterThreadTest, OnlyAStoredYesMakesRequestsPersonalised) {
  const auto nextExtras = [this] {
    // Disposing first forces a new request, which reads the stored answer again.
    Screens::DisposeAllAds();
    Screens::SetupAds();
    return network.interstitials.back().request.extras;
  };
  const auto rating = Pair("max_ad_content_rating", "T");
  EXPECT_THAT(nextExtras(), ElementsAre(rating, Pair("npa", "1")));
  // Anything but the exact "pa" must ask for ads that are not personalised: another case, an empty
  // text or an unknown value counts as no.
  for (const char* stored : {"npa", "", "PA", "-1"}) {
    Preferences::SetString("GDPR_npa", stored);
    EXPECT_THAT(nextExtras(), ElementsAre(rating, Pair("npa", "1"))) << stored;
  }
  Preferences::SetString("GDPR_npa", "pa");
  EXPECT_THAT(nextExtras(), ElementsAre(rating));
}

TEST_F(AdapterThreadTest, AFailedShowOrADisposalLeavesNoAdOpen) {
  network.throws = true;
  EXPECT_FALSE(Shows(true));

  network.throws = false;
  // Read after the failure, so the check below shows that a failed start is tried again, once, at
  // the next setup.
  const int failedInitializations = network.initializations;
  LoadInterstitial();
  EXPECT_EQ(network.initializations, failedInitializations + 1);
  Screens::ShowInterstitial(true);
  ASSERT_TRUE(Screens::IsInterstitialOpen());
  Screens::DisposeAllAds();
  EXPECT_FALSE(Screens::IsInterstitialOpen());
}

TEST_F(AdapterThreadTest, NoticesFromReplacedAdsAreIgnoredWheneverTheyCome) {
  Screens::ShowBannerAd(true);
  Screens::SetupAds();
  std::atomic<int> rounds = 0;
  // Holds copies of the first ads' listeners and keeps calling them while those ads are disposed
  // of and replaced. The jthread is asked to stop and joined at the end of the test; the counter
  // is declared before it and so outlives it.
  const std::jthread late([&rounds, banner = network.banners[0].listener,
                           interstitial = network.interstitials[0].listener](std::stop_token stop) {
    for (; !stop.stop_requested(); ++rounds) {
      banner(AdEvent::Loaded, "");
      for (const AdEvent event : {AdEvent::Loaded, AdEvent::Closed, AdEvent::FailedToLoad}) {
        interstitial(event, "");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });

  Screens::DisposeAllAds();
  Screens::ShowBannerAd(true);
  LoadInterstitial();
  Screens::ShowInterstitial(true);
  // The target is fixed once, three rounds from now, so old notices are sure to arrive while the
  // new ads are up. The frames in between let them be handled.
  for (const int enough = rounds + 3; rounds < enough;) Frames(1);
  Wait(60);
  EXPECT_TRUE(Screens::IsInterstitialOpen());
  // The new banner never got an answer, so after the minute it is requested again, as the third.
  // Had an old Loaded been taken for its own, the count would stay at 2.
  Screens::ShowBannerAd(true);
  EXPECT_EQ(network.banners.size(), 3u);
  Screens::SetupAds();
  EXPECT_EQ(network.interstitials.size(), 3u);
}

class LocalNetworkThreadTest : public GameTest {
 protected:
  // The mode is set before the ads are set up, and the frame at the end gives the first notices
  // time to arrive.
  void Start(bool inTestMode) {
    Settings::Set("adTestMode", inTestMode ? "true" : "false");
    LoadXml(kLongLived);
    Screens::SetupAds();
    Frames(1);
  }
};

TEST_F(LocalNetworkThreadTest, ShowsNothingOutsideTestMode) {
  Settings::Set("adBannerId", "unit");
  Start(false);
  Screens::ShowBannerAd(true);
  Screens::ShowInterstitial(true);
  Screens::ShowRewardAd();
  Frames(2);
  EXPECT_FALSE(Find("SampleBanner") || Find("SampleAd") || Screens::IsInterstitialOpen());
}

TEST_F(LocalNetworkThreadTest, ABannerThatWasHiddenWhileLoadingWaitsToBeAskedFor) {
  Start(true);
  Screens::ShowBannerAd(true);
  Screens::HideBannerAd();
  Frames(2);
  EXPECT_FALSE(Find("SampleBanner"));
  Screens::ShowBannerAd(true);
  // Replaces the scene; the banner must outlast it and still be at the top edge.
  LoadXml(kLongLived);
  EXPECT_LT(Where("SampleBanner/Strip").y, 100);

  // Asked for, hidden and asked for again before it could load: here the last call wins, and the
  // banner appears at the bottom.
  Screens::ShowBannerAd(false);
  Screens::HideBannerAd();
  Screens::ShowBannerAd(false);
  Frames(2);
  EXPECT_GT(Where("SampleBanner/Strip").y, 700);
}

TEST_F(LocalNetworkThreadTest, TheLoadingScreenWaitsUntilTheAdIsClosed) {
  DefineScene("Next");
  Start(true);
  Screens::ShowInterstitial(true);
  core::HandOverTo("Next");
  // Far longer than the change of scene needs, so only the open ad can be holding the loading
  // screen.
  Wait(5);
  EXPECT_EQ(Scenes::current(), "LoadingScene");
  Press("SampleAd/CloseButton");
  UntilScene("Next");
  EXPECT_FALSE(Find("SampleAd"));
}

TEST_F(LocalNetworkThreadTest, OnlyAVideoWatchedToItsEndIsRewardedAndReplaced) {
  struct Listener : RewardAdListener {
    void OnRewardVideoCompleted() override { heard.push_back("completed"); }
    void OnRewardVideoClosed() override { heard.push_back("closed"); }
    std::vector<std::string> heard;
  };
  Start(true);
  const Listener& listener = CreateObject("Listener").Add<Listener>();
  // An assertion that fails in here leaves only the lambda, and the test goes on.
  const auto watch = [this](double seconds) {
    ASSERT_TRUE(Screens::IsRewardAdAvailable());
    Screens::ShowRewardAd();
    Wait(seconds);
    PressKey(Key::Escape);
    Frames(2);
  };
  watch(6);
  // Left after one second: the listener must hear nothing more, neither "completed" nor "closed",
  // and no new video may be ready afterwards.
  watch(1);
  EXPECT_THAT(listener.heard, ElementsAre("completed", "closed"));
  EXPECT_FALSE(Screens::IsRewardAdAvailable());
}

}  // namespace
}  // namespace game::services
