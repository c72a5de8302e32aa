/*
 * Bridges two scenes with a progress display. The main screen settles in OnBegin which scene to
 * open, then lets a frame counter in OnFrame time the advertising setup and the load, and falls
 * back to its first scene if the load fails. The scene name is shared with the hand-over code, so
 * changes made to it here are seen there too. The two helpers for the bar are also used by the
 * boot screen.
 */
#include "screens/loading_screens.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/system/application.h"

namespace game::screens {
namespace {

/// The values of the frame counter at which things happen.
constexpr int kSetUpAdsAt = 6;
constexpr int kLoadAt = 1;

constexpr float kHeadStartPercent = 10;
constexpr float kBoardSlideSeconds = 0.1f;

}  // namespace

void ResetProgressBar(Slider* bar) {
  if (!bar) return;
  bar->minValue = 0;
  bar->maxValue = 100;
}

// The bar stands ten percent ahead, so a load at 0.4 shows as 50 on the scale that
// ResetProgressBar sets.
void ShowOnProgressBar(Slider* bar, float progress) {
  if (bar) bar->SetValue(progress * 100 + kHeadStartPercent);
}

void LoadingScreenController::OnBegin() {
  // The scene that was left may have stopped time.
  Time::SetScale(1);
  if (!nextSceneName.empty() && !Scenes::Exists(nextSceneName)) {
    LogError("There is no scene \"{}\" to hand over to", nextSceneName);
    // Clearing an unknown name lets the next test treat it like a missing one.
    nextSceneName.clear();
  }
  if (nextSceneName.empty()) nextSceneName = firstSceneName;
  Log("LoadingScreenController nextSceneName={}", nextSceneName);
  ui::FitToDesignAspect();
  ResetProgressBar(progressBar);
}

// The counter starts at 10 and drops once a frame: the fourth frame reaches 6 and sets up ads, the
// ninth reaches 1 and loads. Frames with an open ad return first and are not counted.
void LoadingScreenController::OnFrame() {
  if (IsInterstitialOpen()) return;
  // A load that had succeeded would have ended this scene.
  if (async && !Scenes::isLoading()) return FallBack();
  if (async) ShowProgress(async->progress);
  --counter;
  if (counter == kSetUpAdsAt && std::exchange(isFirstTime, false)) SetupAds();
  if (counter == kLoadAt) LoadNextScene();
}

// The first scene is tried once as a substitute. If it was the one that failed, there is nothing
// left to try, and giving up avoids an endless loop.
void LoadingScreenController::FallBack() {
  if (nextSceneName == firstSceneName) return Application::GiveUp("its first screen is broken");
  nextSceneName = firstSceneName;
  LoadNextScene();
}

void LoadingScreenController::ShowProgress(float progress) {
  ShowOnProgressBar(progressBar, progress);
  Log("async.progress={}", progress);
  if (!progressBarAnimator) return;
  // The whole part of the normalized time counts finished loops, so 2.3 becomes 0.3. If the load
  // is at 0.2 the animator then halts, and it resumes once the load reaches 0.3.
  const float shown = std::fmod(progressBarAnimator->normalizedTime(), 1.0f);
  progressBarAnimator->SetEnabled(shown <= progress);
  Log("animTimeNormalized={}", shown);
}

void LoadingScreenController::Describe(Schema<LoadingScreenController>& schema) {
  schema.Base<ScreenController>()
      .Field("firstSceneName", &LoadingScreenController::firstSceneName)
      .Field("progressBar", &LoadingScreenController::progressBar)
      .Field("progressBarAnimator", &LoadingScreenController::progressBarAnimator);
}

void LoadingLevelSelectorScreenController::OnBegin() {
  Log("LoadingLevelSelectorScreenController");
  ScreenController::OnBegin();
}

void LoadingLevelSelectorScreenController::OnFrame() {
  if (--counter == 0) Scenes::Load("LevelSelectScene");
}

void LoadingBoardController::Show() {
  // Hide works by deactivating the board, so it has to be active again before it can move.
  object().SetActive(true);
  MoveTo(object(), Axes{.x = 0, .y = 0},
         {.time = kBoardSlideSeconds, .ease = Ease::InOutBack, .ignoreTimeScale = true});
}

}  // namespace game::screens
