// What is shown between two scenes.
#pragma once

#include <memory>
#include <string>

#include "core/scene_hand_over.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/widget.h"
#include "ui/sections/screen_controller.h"

namespace game::screens {

/// The screen of "LoadingScene". It lets a few frames pass, sets up advertising once in a run, and
/// then loads the scene that was handed over. It stands still while a full-screen ad is open.
class LoadingScreenController : public ui::ScreenController {
 public:
  static inline std::string& nextSceneName = core::nextSceneName;

  /// Opened when no scene, or an unknown or broken one, was handed over.
  std::string firstSceneName = "TitleScene";
  /// Both optional. The animator never runs ahead of the load.
  Handle<Slider> progressBar;
  Handle<Animator> progressBarAnimator;

  void OnBegin() override;
  void OnFrame() override;

  static void Describe(Schema<LoadingScreenController>& schema);

 private:
  static inline bool& isFirstTime = ProcessWide<bool>(true);

  void LoadNextScene() { async = Scenes::LoadAsync(nextSceneName); }
  void FallBack();
  void ShowProgress(float progress);

  int counter = 10;
  std::shared_ptr<const SceneLoad> async;
};

/// Opens the level select on its fourth frame.
class LoadingLevelSelectorScreenController : public ui::ScreenController {
 public:
  void OnBegin() override;
  void OnFrame() override;

 private:
  int counter = 4;
};

/// A board that starts hidden and snaps into view when it is shown.
class LoadingBoardController : public ui::ScreenController {
 public:
  void OnBegin() override { Hide(); }
  void Hide() override { object().SetActive(false); }
  void Show() override;
};

/// Gives a load's progress bar the range 0 to 100, and shows a fraction on it with a head start.
void ResetProgressBar(Slider* bar);
void ShowOnProgressBar(Slider* bar, float progress);

}  // namespace game::screens
