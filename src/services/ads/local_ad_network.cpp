/*
 * Serves sample ads from prefabs and delivers their notices on a Courier's thread. Load posts the
 * notice and then the loaded flag as jobs; Update waits for the courier to finish and raises an
 * event on which banners make or refresh their views. A full-screen ad makes its view in Show and
 * turns the view's events into notices. Jobs hold copies of what they need and never the ad, so an
 * ad may go while some are pending. The ads refer to the courier, so they have to go before their
 * network.
 */
#include "services/ads/local_ad_network.h"

#include <algorithm>
#include <atomic>

#include "core/sound_fx_manager.h"
#include "engine/scene/world.h"
#include "engine/system/screen.h"
#include "ui/buttons/key_presses.h"

namespace game::services {
namespace {

class LocalAd : public Ad, public Referent {
 public:
  LocalAd(Courier& courier, std::string_view prefab, AdListener listener)
      : courier_(courier), prefab_(prefab), listener_(std::move(listener)) {}
  ~LocalAd() override {
    SetActiveIfPresent(view_, false);
    if (view_) view_->Destroy();
  }

  void Load(const AdRequest& request) override {
    if (request.unitId.empty() || std::ranges::count(request.testDevices, kSimulatorDevice) == 0) {
      Notify(AdEvent::FailedToLoad, "No ad to show");
      return;
    }
    // In this order, so that an ad cannot be shown before its listener has heard of it.
    Notify(AdEvent::Loaded);
    courier_.Post([loaded = loaded_] { *loaded = true; });
  }

  bool IsLoaded() const override { return *loaded_; }

 protected:
  void Notify(AdEvent event, const std::string& detail = "") {
    courier_.Post([listener = listener_, event, detail] { listener(event, detail); });
  }

  void CreateView() {
    view_ = &Instantiate(Prefab(prefab_));
    view_->KeepAcrossScenes();
  }

  Handle<Object> view_;
  std::shared_ptr<std::atomic<bool>> loaded_ = std::make_shared<std::atomic<bool>>(false);

 private:
  Courier& courier_;
  // A view, not a copy: the text has to outlive the ad, as the literals passed below do.
  std::string_view prefab_;
  AdListener listener_;
};

class LocalBanner final : public LocalAd {
 public:
  using LocalAd::LocalAd;

  // Takes effect at the next Refresh, whereas Hide refreshes at once. Before the banner has
  // loaded, both just set the flag that its view will follow.
  void Show() override { isHidden_ = false; }
  void Hide() override {
    isHidden_ = true;
    Refresh();
  }

  void Refresh() {
    if (!view_ && IsLoaded()) CreateView();
    SetActiveIfPresent(view_, !isHidden_);
  }

 private:
  bool isHidden_ = false;
};

class LocalFullscreenAd final : public LocalAd {
 public:
  using LocalAd::LocalAd;

  void Show() override {
    // Showing uses up the load, so a second Show throws until Load has succeeded again.
    if (!loaded_->exchange(false)) throw std::logic_error("the ad has not loaded");
    CreateView();
    // The prefab has to carry a SampleAd, as the result is not checked.
    SampleAd& sample = *view_->Get<SampleAd>();
    sample.rewarded.Add(this, [this] { Notify(AdEvent::Rewarded, "1 sample"); });
    sample.closed.Add(this, [this] { Notify(AdEvent::Closed); });
    Notify(AdEvent::Opening);
    if (sample.rewardSeconds > 0) Notify(AdEvent::Started);
  }
};

}  // namespace

void Courier::Post(std::function<void()> job) {
  // Checked and started without the lock, so posts have to come from one thread.
  if (!thread_.joinable())
    thread_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  const std::lock_guard lock(mutex_);
  jobs_.push(std::move(job));
  // The worker and AwaitIdle wait on the same condition for opposite things, so waking just one
  // could wake the wrong one.
  changed_.notify_all();
}

void Courier::AwaitIdle() {
  std::unique_lock lock(mutex_);
  // Must not be called from a job: that job stays in the queue until it returns, so the wait would
  // not end.
  changed_.wait(lock, [this] { return jobs_.empty(); });
}

void Courier::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // After a stop request the wait still returns true while jobs are left, so the queue is emptied
  // before the thread ends.
  while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
    // Moved out under the lock, since Post may change the queue while the job runs.
    const std::function<void()> job = std::move(jobs_.front());
    lock.unlock();
    job();
    lock.lock();
    jobs_.pop();
    changed_.notify_all();
  }
}

std::unique_ptr<Ad> LocalAdNetwork::CreateBanner(BannerEdge edge, AdListener listener) {
  const char* prefab = edge == BannerEdge::Top ? "ads/top_banner" : "ads/bottom_banner";
  auto banner = std::make_unique<LocalBanner>(courier_, prefab, std::move(listener));
  updated_.Add(banner.get(), &LocalBanner::Refresh);
  return banner;
}

std::unique_ptr<Ad> LocalAdNetwork::CreateInterstitial(AdListener listener) {
  return std::make_unique<LocalFullscreenAd>(courier_, "ads/interstitial", std::move(listener));
}

std::unique_ptr<Ad> LocalAdNetwork::CreateRewardedVideo(AdListener listener) {
  return std::make_unique<LocalFullscreenAd>(courier_, "ads/rewarded_video", std::move(listener));
}

void LocalAdNetwork::Update() {
  // Waiting first lets a banner whose load has just been delivered appear in this same frame.
  courier_.AwaitIdle();
  updated_.Raise();
}

void SampleBanner::OnActivated() { Screen::SetCoveredEdges(top, bottom); }

void SampleBanner::OnDeactivated() { Screen::SetCoveredEdges(0, 0); }

void SampleBanner::Describe(Schema<SampleBanner>& schema) {
  schema.Field("top", &SampleBanner::top).Field("bottom", &SampleBanner::bottom);
}

void SampleAd::OnBegin() {
  if (rewardSeconds > 0) StartRoutine(&SampleAd::Play);
}

void SampleAd::OnFrame() {
  if (ui::TakeBackPress()) Close();
}

Routine SampleAd::Play() {
  // With 5 it shows 5, 4, 3, 2, 1 and gives the reward after 5 seconds. A fraction rounds the wait
  // up: 2.5 takes 3 seconds.
  for (float left = rewardSeconds; left > 0; --left) {
    status->text = fmt::format("Reward in {:.0f} s", left);
    co_await RealSeconds(1);
  }
  status->text = "Reward earned";
  rewarded.Raise();
}

void SampleAd::Close() {
  core::PlayClickSound();
  object().SetActive(false);
  object().Destroy();
  // Raised last, when the sample has already been switched off.
  closed.Raise();
}

void SampleAd::Describe(Schema<SampleAd>& schema) {
  schema.Field("rewardSeconds", &SampleAd::rewardSeconds)
      .Field("status", &SampleAd::status)
      .Method("Close", &SampleAd::Close);
}

}  // namespace game::services
