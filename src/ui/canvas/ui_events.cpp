/*
 * Answers the buttons and sliders of the canvas screens: it opens and closes confirmations,
 * broadcasts volume and game messages, and loads scenes. Open and Close keep three things in step:
 * the isOpen flag of a confirmation, the process-wide visibleDialogCount with this component's
 * share of it, and GenericDialogController::isDialogVisible. Scene changes run through
 * StartLoading, mostly after a timed wait for the click sound. OnCreated finds the dialogs by
 * name, and OnBegin puts the confirmations away.
 */
#include "ui/canvas/ui_events.h"

#include <algorithm>
#include <utility>

#include "core/level_manager.h"
#include "core/sound_fx_manager.h"
#include "core/util.h"
#include "engine/render/camera.h"
#include "engine/scene/action.h"
#include "engine/scene/world.h"
#include "engine/widgets/widget.h"
#include "ui/buttons/key_presses.h"
#include "ui/canvas/animator_dialogs.h"
#include "ui/dialogs/generic_dialog_controller.h"
#include "ui/sections/options_board_controller.h"

namespace game::ui {
namespace {

/// Long enough that the tap which answers, or a double tap, reaches nothing under the dialog.
constexpr float kCountLingerSeconds = 0.5f;
// The wait before the game scene, in lengths of the click sound: a click of 0.2 seconds gives 2
// seconds.
constexpr int kGameSceneClickLengths = 10;
constexpr int kCheatGestureTaps = 20;

// Zero when there is no manager or no click sound, so the steps that wait for it are then
// scheduled without delay.
float ClickSeconds() {
  const core::SoundFxManager* sounds = core::SoundFxManager::GetInstance();
  return sounds && sounds->buttonClickSound ? sounds->buttonClickSound->length : 0;
}

/// Whether the answer is yes.
bool ReadAnswer(std::string_view dialog, const Object& button) {
  const bool isYes = button.name() == "YesButton";
  if (isYes || button.name() == "NoButton") {
    Log("{} Confirm Dialog : {} button clicked", dialog, isYes ? "Yes" : "No");
  }
  // A button of any other name counts as a no, and is not logged.
  return isYes;
}

}  // namespace

void UIEvents::OnCreated() {
  reset_.dialog = Find<ConfirmDialog>("ResetGameConfirmDialog");
  acknowledgement_.dialog = Find<ConfirmDialog>("AcknowledgementDialog");
  exitConfirmDialog = Find<ConfirmDialog>("ExitConfirmDialog");
  optionsDialog = Find<CanvasOptionsDialog>("OptionsDialog");
  levelSelectBoardController = Find("LevelSelectBoard");
}

void UIEvents::OnBegin() {
  SetActiveIfPresent(exitConfirmDialog, false);
  for (ConfirmDialog* dialog : {reset_.dialog, acknowledgement_.dialog}) {
    if (dialog) dialog->Hide();
    // Show activates the object again when the confirmation is opened.
    SetActiveIfPresent(dialog, false);
  }
}

void UIEvents::OnFrame() {
  for (Confirmation* confirmation : {&reset_, &acknowledgement_}) {
    // isOpen is tested first, so the back press is taken only when there is something to close. If
    // both are open, the reset dialog is asked first.
    if (confirmation->isOpen && TakeBackPress()) Close(*confirmation);
  }
}

// The count outlives the scene, so whatever this component still holds of it is given back here,
// including decreases that were scheduled but have not run.
void UIEvents::OnRemoved() {
  while (shareOfCount_ > 0) DecreaseVisibleDialogCount();
  if (reset_.isOpen || acknowledgement_.isOpen) GenericDialogController::isDialogVisible = false;
}

void UIEvents::Open(Confirmation& confirmation) {
  confirmation.dialog->Show();
  GenericDialogController::isDialogVisible = true;
  // Showing a dialog that is already open must not count it twice, since Close schedules only one
  // decrease for it.
  if (std::exchange(confirmation.isOpen, true)) return;
  ++visibleDialogCount;
  ++shareOfCount_;
}

bool UIEvents::Close(Confirmation& confirmation) {
  // Clearing the flag at once makes a second answer, such as a double tap, return false and change
  // nothing.
  if (!std::exchange(confirmation.isOpen, false)) return false;
  // Only the count lingers; isDialogVisible is cleared straight away.
  DelayDecreasingVisibleDialogCount();
  PlayClickSound();
  GenericDialogController::isDialogVisible = false;
  confirmation.dialog->Hide();
  return true;
}

void UIEvents::ResetGameConfirmDialogEvent(Object* value) {
  // The order matters: a null button leaves the dialog open, while Close comes before the answer
  // is read, so that "No" closes it too and a second "Yes" cannot reset again.
  if (!value || !Close(reset_) || !ReadAnswer("Reset Game", *value)) return;
  core::LevelManager::ResetStats();
  if (auto options = Find<OptionsBoardController>()) options->OnGameReset();
  // An action, since a message would not reach the board while it is hidden.
  if (levelSelectBoardController) Action{levelSelectBoardController, "UpdateButtons"}.Invoke();
}

void UIEvents::AcknowledgementDialogEvent(Object* value) {
  if (value) Close(acknowledgement_);
}

void UIEvents::ShowExitConfirmDialog() { core::Util::CustomApplicationQuit(); }

// This dialog is not a Confirmation, so neither visibleDialogCount nor isDialogVisible changes
// here.
void UIEvents::ExitConfirmDialogEvent(Object* value) {
  if (!value) return;
  PlayClickSound();
  if (ReadAnswer("Exit", *value)) core::Util::CustomApplicationQuit();
  exitConfirmDialog->Hide();
}

void UIEvents::DelayDecreasingVisibleDialogCount() {
  CallAfter(kCountLingerSeconds, &UIEvents::DecreaseVisibleDialogCount);
}

void UIEvents::DecreaseVisibleDialogCount() {
  // A call beyond this component's own share is ignored, so it cannot take away what another one
  // has counted.
  if (shareOfCount_ == 0) return;
  --shareOfCount_;
  visibleDialogCount = std::max(visibleDialogCount - 1, 0);
}

void UIEvents::ShowOptionsDialog() { optionsDialog->Show(); }

void UIEvents::PlayClickSound() { core::PlayClickSound(); }

void UIEvents::ChangeMusicLevel(Slider* slider) {
  // The message carries a percentage: a slider value of 0.5 is sent as 50.
  if (slider) Broadcast("OnMusicVolumeChanged", slider->value() * 100);
}

void UIEvents::ChangeEffectsLevel(Slider* slider) {
  if (slider) Broadcast("OnSoundVolumeChanged", slider->value() * 100);
}

void UIEvents::OnQuorvinButtonClicked() {
  // The count is never set back here, so the twentieth tap and each later one pass the first test.
  // The second test needs a quitButtonClickCount above zero, which data can set.
  if (++quorvinButtonClickCount >= kCheatGestureTaps && quitButtonClickCount > 0) {
    core::LevelManager::isCheatMode = true;
  }
}

void UIEvents::LoadSettingsScene() {
  PlayClickSound();
  // Unlike the scenes that go through ClickThen, this one starts to load without waiting for the
  // click.
  StartLoading(Scenes::settingsSecne);
}

void UIEvents::LoadGameScene() {
  // Plays no click itself, but waits for several lengths of it.
  CallAfter(kGameSceneClickLengths * ClickSeconds(), &UIEvents::LoadGameSceneStep2);
}

// The wait is one length of the click sound, and the step is a member of this class that starts
// the actual load.
void UIEvents::ClickThen(void (UIEvents::*step)()) {
  PlayClickSound();
  CallAfter(ClickSeconds(), step);
}

void UIEvents::StartLoading(std::string_view sceneName) {
  // The routine goes on over later frames, so it is given a string of its own instead of the
  // caller's view.
  StartRoutine(&UIEvents::LoadSceneAsync, std::string(sceneName));
}

Routine UIEvents::LoadSceneAsync(std::string sceneName) {
  return LoadSceneInBackground(std::move(sceneName));
}

void UIEvents::OnWorldClick(Object* world) {
  // Without an object no "Select" is sent, but the next scene loads all the same. The message goes
  // out first, before the load is scheduled.
  if (world) world->SendRequired("Select");
  LoadLevelsScene();
}

void UIEvents::OnLevelClick(Object* level) {
  if (level) level->SendRequired("Select");
  LoadGameScene();
}

void UIEvents::LoadNextShape() {
  PlayClickSound();
  Broadcast("NextLevel");
}

void UIEvents::LoadPreviousShape() {
  PlayClickSound();
  Broadcast("PreviousLevel");
}

void UIEvents::ResetTheGame() {
  Log("Reset the game...");
  PlayClickSound();
  Camera::Main()->object().SendRequired("ResetGame");
}

void UIEvents::Describe(Schema<UIEvents>& schema) {
  schema.Base<Component>()
      .Field("quitButtonClickCount", &UIEvents::quitButtonClickCount)
      .Method("ShowResetGameConfirmDialog", &UIEvents::ShowResetGameConfirmDialog)
      .Method("ResetGameConfirmDialogEvent", &UIEvents::ResetGameConfirmDialogEvent)
      .Method("ShowAcknowlegmentDialog", &UIEvents::ShowAcknowlegmentDialog)
      .Method("AcknowledgementDialogEvent", &UIEvents::AcknowledgementDialogEvent)
      .Method("ShowExitConfirmDialog", &UIEvents::ShowExitConfirmDialog)
      .Method("ExitConfirmDialogEvent", &UIEvents::ExitConfirmDialogEvent)
      .Method("ShowOptionsDialog", &UIEvents::ShowOptionsDialog)
      .Method("ShowHelpDialog", &UIEvents::ShowHelpDialog)
      .Method("PlayClickSound", &UIEvents::PlayClickSound)
      .Method("ChangeMusicLevel", &UIEvents::ChangeMusicLevel)
      .Method("ChangeEffectsLevel", &UIEvents::ChangeEffectsLevel)
      .Method("ToggleVibration", &UIEvents::ToggleVibration)
      .Method("OnQuorvinButtonClicked", &UIEvents::OnQuorvinButtonClicked)
      .Method("LoadMainScene", &UIEvents::LoadMainScene)
      .Method("LoadHowToPlayScene", &UIEvents::LoadHowToPlayScene)
      .Method("LoadWorldsScene", &UIEvents::LoadWorldsScene)
      .Method("LoadLevelsScene", &UIEvents::LoadLevelsScene)
      .Method("LoadSettingsScene", &UIEvents::LoadSettingsScene)
      .Method("LoadGameScene", &UIEvents::LoadGameScene)
      .Method("OnWorldClick", &UIEvents::OnWorldClick)
      .Method("OnLevelClick", &UIEvents::OnLevelClick)
      .Method("LoadNextShape", &UIEvents::LoadNextShape)
      .Method("LoadPreviousShape", &UIEvents::LoadPreviousShape)
      .Method("ResetTheGame", &UIEvents::ResetTheGame);
}

}  // namespace game::ui
