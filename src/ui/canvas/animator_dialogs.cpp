/*
 * Shows and hides dialogs by setting animator parameters, and turns the back key into closing a
 * dialog, asking before exit or changing the scene. Each OnCreated looks up what the data left
 * unset, and the later calls rely on those handles. The back key is polled in OnFrame, by
 * TextDialog while it runs and by EscapeEvent while no confirmation is counted as visible.
 */
#include "ui/canvas/animator_dialogs.h"

#include "engine/render/text.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "ui/buttons/key_presses.h"
#include "ui/canvas/ui_events.h"

namespace game::ui {
namespace {

// A missing animator is skipped, so a dialog without a black area still works.
void Set(Animator* animator, std::string_view parameter, bool value) {
  if (animator) animator->SetBool(parameter, value);
}

}  // namespace

Routine LoadSceneInBackground(std::string sceneName) {
  if (sceneName.empty()) co_return;
  // The routine holds the load for as long as it polls isDone, once a frame.
  const std::shared_ptr<const SceneLoad> load = Scenes::LoadAsync(sceneName);
  while (!load->isDone) co_await NextFrame();
}

void ConfirmDialog::OnCreated() {
  if (!animator) animator = object().Get<Animator>();
  if (!blackAreaAnimator) blackAreaAnimator = Find<Animator>("BlackArea");
}

void ConfirmDialog::Show() {
  object().SetActive(true);
  Set(blackAreaAnimator, "Running", true);
  // The old parameter is cleared before the new one is set, here and in Hide, so these calls never
  // leave "On" and "Off" both set.
  Set(animator, "Off", false);
  Set(animator, "On", true);
}

void ConfirmDialog::Hide() {
  Set(blackAreaAnimator, "Running", false);
  Set(animator, "On", false);
  Set(animator, "Off", true);
}

void ConfirmDialog::ResetAnimationParameters() {
  Set(animator, "On", false);
  Set(animator, "Off", false);
}

void ConfirmDialog::Describe(Schema<ConfirmDialog>& schema) {
  schema.Base<Component>()
      .Field("animator", &ConfirmDialog::animator)
      .Field("blackAreaAnimator", &ConfirmDialog::blackAreaAnimator)
      .Method("Show", &ConfirmDialog::Show)
      .Method("Hide", &ConfirmDialog::Hide)
      .Method("ResetAnimationParameters", &ConfirmDialog::ResetAnimationParameters);
}

void BlackArea::OnCreated() {
  // The handle is shared by the whole process, so a second black area finds it filled and leaves
  // it alone.
  if (!blackAreaAnimator) blackAreaAnimator = object().Get<Animator>();
}

void BlackArea::Show() { Set(blackAreaAnimator, "Running", true); }

void BlackArea::Hide() { Set(blackAreaAnimator, "Running", false); }

void TextDialog::OnCreated() {
  if (!dialogAnimator) dialogAnimator = object().Get<Animator>();
}

void TextDialog::OnFrame() {
  // TakeBackPress is asked last, so a dialog that is not running leaves the press to others.
  if (dialogAnimator && dialogAnimator->GetBool("Running") && TakeBackPress()) Hide();
}

void TextDialog::Show() { Set(dialogAnimator, "Running", true); }

void TextDialog::Hide() {
  StopRoutines();
  Set(dialogAnimator, "Running", false);
}

void TextDialog::SetTitleText(std::string_view message) {
  object().Child<Text>("TitleText")->text = message;
}

void TextDialog::SetText(std::string_view message) { object().Child<Text>("Text")->text = message; }

void TextDialog::Describe(Schema<TextDialog>& schema) {
  schema.Base<Component>()
      .Field("dialogAnimator", &TextDialog::dialogAnimator)
      .Method("Show", &TextDialog::Show)
      .Method("Hide", &TextDialog::Hide);
}

void EscapeEvent::OnCreated() { exitConfirmDialog = Find<ConfirmDialog>("ExitConfirmDialog"); }

void EscapeEvent::OnFrame() {
  // The count stays above zero for half a second after an answer, so the press that closed a
  // confirmation does not also leave the screen.
  if (UIEvents::visibleDialogCount == 0 && TakeBackPress()) OnClick();
}

void EscapeEvent::OnClick() {
  // The exit dialog is needed only if leaveTheApplication is set. Otherwise the scene loads in a
  // routine, which ends at once when sceneName is empty.
  leaveTheApplication ? exitConfirmDialog->Show() : StartRoutine(&EscapeEvent::Leave);
}

void EscapeEvent::Describe(Schema<EscapeEvent>& schema) {
  schema.Base<Component>()
      .Field("sceneName", &EscapeEvent::sceneName)
      .Field("leaveTheApplication", &EscapeEvent::leaveTheApplication)
      .Method("OnClick", &EscapeEvent::OnClick);
}

}  // namespace game::ui
