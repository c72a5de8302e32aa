// What the game asks of an ad network. A live network's library goes behind these two classes.
//
// Their operations are called on the main thread, and any of them may throw. Notices come on the
// network's own thread, at any moment, even after their ad has been destroyed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game::services {

/// The test device that stands for whatever the game is running on.
inline constexpr std::string_view kSimulatorDevice = "SIMULATOR";

struct AdRequest {
  std::string unitId;
  std::vector<std::string> testDevices;
  std::map<std::string, std::string> extras;
};

enum class AdEvent { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeavingApplication };

/// The detail is a failure's message, or a reward's amount and type.
using AdListener = std::function<void(AdEvent, const std::string& detail)>;

/// A banner, a full-screen ad or a rewarded video. Destroying one takes it off the screen.
class Ad {
 public:
  virtual ~Ad() = default;

  virtual void Load(const AdRequest& request) = 0;
  /// A full-screen ad or a video stops being loaded when it is shown.
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  /// For a banner, which shows itself when it has loaded unless it has been hidden.
  virtual void Hide() {}
};

enum class BannerEdge { Top, Bottom };

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void Initialize(const std::string& appId) = 0;
  /// A banner is as wide as the screen.
  virtual std::unique_ptr<Ad> CreateBanner(BannerEdge edge, AdListener listener) = 0;
  virtual std::unique_ptr<Ad> CreateInterstitial(AdListener listener) = 0;
  /// One is made for the whole run, and loaded again and again.
  virtual std::unique_ptr<Ad> CreateRewardedVideo(AdListener listener) = 0;

  /// Once a frame.
  virtual void Update() {}
};

}  // namespace game::services
