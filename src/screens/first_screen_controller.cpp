/*
 * Holds the boot screen until the consent question is settled, counts down twenty frames and then
 * loads the title in the background. OnBegin decides whether a choice is awaited, and OnFrame
 * stays at its gate until OnGDPRChanged clears that flag or the dialog is disabled. The handle
 * async is null until the load begins, so it also tells waiting from loading.
 */
#include "screens/first_screen_controller.h"

#include "engine/system/application.h"
#include "screens/loading_screens.h"
#include "services/consent/gdpr_dialog_controller.h"

namespace game::screens {
namespace {

using services::GDPRDialogController;

constexpr float kImageHeadStartFraction = 0.1f;

}  // namespace

void FirstScreenController::OnBegin() {
  Log("FirstScreenController");
  ui::FitToDesignAspect();
  ResetProgressBar(progressBar);
  awaitingGDPRChoice = !GDPRDialogController::CheckIfPlayerHasMadeChoice();
  if (awaitingGDPRChoice) GDPRDialogController::CreateInstance(true);
}

void FirstScreenController::OnFrame() {
  // A finished load replaces this scene, so a load that was begun and is no longer running has
  // failed.
  if (async && !Scenes::isLoading()) return Application::GiveUp("its first screen is broken");
  if (async) ShowProgress();
  if (awaitingGDPRChoice && !GDPRDialogController::IsDisabled()) return;
  // The counter goes on below zero, so the test for exactly 0 starts the load just once.
  if (--counter == 0) LoadNextScene();
}

void FirstScreenController::ShowProgress() {
  Log("async.progress={} async.isDone={}  async.allowSceneActivation=True", async->progress,
      LogText(async->isDone));
  ShowOnProgressBar(progressBar, async->progress);
  if (!progressImage) return;
  // The image runs a tenth ahead of the load: 0.5 shows as 0.6, and 0.95 is capped at 1.
  progressImage->fillAmount = std::min(async->progress + kImageHeadStartFraction, 1.0f);
}

void FirstScreenController::Describe(Schema<FirstScreenController>& schema) {
  schema.Base<ScreenController>()
      .Field("progressBar", &FirstScreenController::progressBar)
      .Field("progressImage", &FirstScreenController::progressImage)
      .Method("OnGDPRChanged", &FirstScreenController::OnGDPRChanged);
}

}  // namespace game::screens
