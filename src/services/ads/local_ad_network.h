// LocalAdNetwork: the ad network that ships with the game. It never goes online, and it has nothing
// but plainly marked samples, which it gives only to a request from a test device.
//
// Like a live network it delivers its notices on a thread of its own. Each has been delivered by
// the end of the next Update, so that a run on the simulated clock can be repeated.
#pragma once

#include <condition_variable>
#include <mutex>
#include <queue>
#include <thread>

#include "engine/base/event.h"
#include "engine/render/text.h"
#include "services/ads/ad_network.h"

namespace game::services {

/// Runs jobs in order on one thread, which starts with the first of them.
class Courier {
 public:
  void Post(std::function<void()> job);
  void AwaitIdle();

 private:
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::queue<std::function<void()>> jobs_;  ///< The first stays here while it runs.
  std::jthread thread_;
};

class LocalAdNetwork final : public AdNetwork {
 public:
  void Initialize(const std::string& /*appId*/) override {}
  std::unique_ptr<Ad> CreateBanner(BannerEdge edge, AdListener listener) override;
  std::unique_ptr<Ad> CreateInterstitial(AdListener listener) override;
  std::unique_ptr<Ad> CreateRewardedVideo(AdListener listener) override;
  void Update() override;

 private:
  Courier courier_;
  Event<> updated_;
};

/// A sample strip. While it is active, the safe area ends where it begins, so it hides no control.
class SampleBanner : public Component {
 public:
  /// In fractions of the screen's height.
  float top = 0;
  float bottom = 0;

  void OnActivated() override;
  void OnDeactivated() override;

  static void Describe(Schema<SampleBanner>& schema);
};

/// A sample that fills the screen until its button or the back key closes it.
class SampleAd : public Component {
 public:
  /// How long a video has to be watched for its reward; 0 for an ad without one.
  float rewardSeconds = 0;
  /// Shows a video's countdown.
  Handle<Text> status;

  Event<> rewarded;
  Event<> closed;

  void OnBegin() override;
  void OnFrame() override;
  void Close();

  static void Describe(Schema<SampleAd>& schema);

 private:
  Routine Play();
};

}  // namespace game::services
