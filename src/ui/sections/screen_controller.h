// ScreenController: the base of a scene's main screen, and of several boards.
//
// It fits the camera, measures the safe area, swaps in the screen's music, follows the volume
// sliders, pauses, and is the screens' way to advertising, promotion and sign-up. Its hooks replace
// the section's: it rests at the origin and has no initial action.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "ui/sections/screen_services.h"
#include "ui/sections/section_controller.h"

namespace game::ui {

/// Fits a camera, the main one unless given, to the aspect that the screens are designed for.
void FitToDesignAspect(Camera* camera = nullptr);

class ScreenController : public SectionController {
 public:
  /// The screen's track; without one, whatever is playing goes on.
  const AudioClip* musicAudioClip = nullptr;
  /// The world points of the safe area's bottom and top, at the screen's left edge.
  Vec3 bottomPosition;
  Vec3 topPosition;
  bool isPaused = false;

  void OnCreated() override;
  void OnBegin() override;
  void OnAppQuit() override;

  /// Messages from the volume sliders.
  void OnSoundVolumeChanged(float percent);
  void OnMusicVolumeChanged(float percent);

  /// Resuming goes back to the time scale at which the screen began.
  void Pause(bool shouldPause);
  bool IsPaused() const { return isPaused; }

  // Advertising

  static void SetupAds() { services().SetupAds(); }
  static void ShowInterstitial(bool shouldIgnoreLastDisplayTime = false) {
    services().ShowInterstitial(shouldIgnoreLastDisplayTime);
  }
  static void ShowBannerAd(bool shouldBeOnTop) { services().ShowBannerAd(shouldBeOnTop); }
  static void HideBannerAd() { services().HideBannerAd(); }
  static void DisposeBannerAd() { services().DisposeBannerAd(); }
  static void DisposeAllAds() { services().DisposeAllAds(); }
  static bool IsInterstitialOpen() { return services().IsInterstitialOpen(); }
  static bool IsRewardAdAvailable() { return services().IsRewardAdAvailable(); }
  static void ShowRewardAd() { services().ShowRewardAd(); }
  void OnAdColonyVideoFinished(bool /*isFinished*/) { Log("On AdColonyVideo Finished"); }

  // Promotion

  /// What the promotion picture opens.
  std::string promoURL;

  virtual Routine GetPromo(std::string appName, std::string freeVersion, std::string os);
  virtual Routine OnPromoLoaded(std::string promoData);
  virtual void OnPromoImageLoaded(const Texture& texture);

  // The mailing list. Sizes are in the units of the immediate-mode GUI.

  static constexpr float originalGUIWidth = 500;
  static constexpr float originalGUIHeight = 300;
  static constexpr float signupPopupWindowWidth = 300;
  static constexpr float signupPopupWindowHeight = 250;
  bool shouldShowSignupPopUp = false;
  bool isSignupPopUpOpen = false;
  std::string signupEmail;

  virtual Routine RegisterEmail(std::string email, std::string source);
  void ShowSignupGUI(Gui& gui) { services().ShowSignupGUI(*this, gui); }
  void CloseSignupPopupFlag() { isSignupPopUpOpen = false; }

  static void Describe(Schema<ScreenController>& schema);

 protected:
  /// Fits the camera, and brings `bottomPosition` and `topPosition` up to date.
  void MeasureSafeArea();
  /// Makes this the track, unless it is already, without turning the music on or off.
  static void PlayMusic(const AudioClip* clip);
  /// Sets `bottomPosition` and `topPosition` as that camera sees them.
  void MeasureEdges(const Camera& camera);

  float mOriginalTimeScale = 1;

 private:
  static ScreenServices& services() { return ScreenServices::Get(); }
};

}  // namespace game::ui
