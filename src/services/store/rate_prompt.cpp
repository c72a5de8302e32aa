/*
 * Counts runs in the preferences and shows the rating prompt once enough have passed. At its
 * creation the checker takes its threshold from the settings, then checks the count and adds the
 * current run. ShowDialog resets the count and creates the controller, whose buttons broadcast an
 * answer; the checker's methods of the same names receive it and store the outcome.
 */
#include "services/store/rate_prompt.h"

#include <algorithm>

#include "core/long_lived.h"
#include "core/sound_fx_manager.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "engine/system/settings.h"
#include "ui/buttons/key_presses.h"

namespace game::services {
namespace {

constexpr char kHasRatedKey[] = "rate_dialog_player_has_rated";
constexpr char kDontAskAgainKey[] = "rate_dialog_dont_ask_again";
constexpr char kRunsSincePromptKey[] = "rate_dialog_number_of_runs_since_prompt";

// Each is looked for anywhere in the model's name, not compared with the whole.
constexpr std::string_view kAmazonModels[] = {"KFSUWI", "KFKAWI", "KFAUWI", "KFDOWI", "Amazon"};
constexpr float kClosingSeconds = 0.5f;

bool IsAmazonDevice() {
  const std::string model = Application::deviceModel();
  return std::ranges::any_of(kAmazonModels, [&](auto part) { return Contains(model, part); });
}

}  // namespace

RateDialogChecker& RateDialogChecker::GetInstance() {
  return _instance ? *_instance : CreateObject("RateDialogChecker").Add<RateDialogChecker>();
}

void RateDialogChecker::OnCreated() {
  // A checker that is not the kept instance stops here, before it could count the same run again.
  if (!core::KeepFirstInstance(_instance, *this)) return;
  // Zero or less leaves both fields as they were set on the component.
  if (const int runs = Settings::GetInt("runsPerRatePrompt"); runs > 0) {
    rate_dialog_number_of_runs_per_prompt = runs;
    manual_tracking = false;
  }
  // Other copies of the game may start at the same time, and each run counts. The count may wait
  // for another copy's lock, beyond the life of this checker.
  Preferences::Change([isCounted = !manual_tracking] {
    // CheckStatus would otherwise create a new checker through GetInstance after this one is gone.
    if (!_instance) return;
    // The check comes before the current run is counted. With 5 runs per prompt and a count of 0,
    // five runs bring it to 5; the sixth prompts, resets it to 0 and is then counted as 1.
    CheckStatus();
    if (isCounted) IncrementNumberOfRunsSincePrompt();
  });
}

void RateDialogChecker::CheckStatus() {
  RateDialogChecker& checker = GetInstance();
  if (checker.manual_tracking || PlayerHasRequestedDontAskAgain()) return;
  if (GetNumberOfRunsSincePrompt() >= checker.rate_dialog_number_of_runs_per_prompt) {
    checker.ShowDialog();
  }
}

bool RateDialogChecker::ShowDialogIfNumberOfRunSincePromptsIsGreaterThan(int limit) {
  // A count equal to the limit is not enough here, while CheckStatus prompts on equality. The
  // result is true even if ShowDialog then declines to prompt.
  if (GetNumberOfRunsSincePrompt() <= limit) return false;
  GetInstance().ShowDialog();
  return true;
}

void RateDialogChecker::IncrementNumberOfRunsSincePrompt() {
  // The read and the write belong in one change, or two copies of the game could both store the
  // same number. OnCreated calls this from within its own change, so changes nest here.
  Preferences::Change(
      [] { Preferences::SetInt(kRunsSincePromptKey, GetNumberOfRunsSincePrompt() + 1); });
}

int RateDialogChecker::GetNumberOfRunsSincePrompt() {
  return Preferences::GetInt(kRunsSincePromptKey);
}

void RateDialogChecker::ResetNumberOfRunsSincePrompt() {
  Preferences::SetInt(kRunsSincePromptKey, 0);
}

bool RateDialogChecker::AllowedToShowDialog() {
  return !PlayerHasRated() && !PlayerHasRequestedDontAskAgain();
}

bool RateDialogChecker::PlayerHasRated() { return Preferences::GetString(kHasRatedKey) == "yes"; }

bool RateDialogChecker::PlayerHasRequestedDontAskAgain() {
  return Preferences::GetString(kDontAskAgainKey) == "yes";
}

void RateDialogChecker::GoToStore() {
  Preferences::SetString(kHasRatedKey, "yes");
  Application::OpenLink("market://details?id=" + Application::identifier());
}

void RateDialogChecker::ShowDialog() {
  if (IsAmazonDevice()) return;
  // Reset before the permission check, so the count also starts again for a player who may not be
  // asked. On an Amazon device it is left to grow.
  ResetNumberOfRunsSincePrompt();
  if (AllowedToShowDialog()) RateDialogController::CreateInstance(true);
}

void RateDialogChecker::OnRateDontAskAgain() { Preferences::SetString(kDontAskAgainKey, "yes"); }

void RateDialogChecker::Describe(Schema<RateDialogChecker>& schema) {
  schema
      .Field("rate_dialog_number_of_runs_per_prompt",
             &RateDialogChecker::rate_dialog_number_of_runs_per_prompt)
      .Field("manual_tracking", &RateDialogChecker::manual_tracking)
      .Method("OnRateYes", &RateDialogChecker::OnRateYes)
      .Method("OnRateLater", &RateDialogChecker::OnRateLater)
      .Method("OnRateDontAskAgain", &RateDialogChecker::OnRateDontAskAgain);
}

void RateDialogController::CreateInstance(bool alwaysShow) {
  // OnBegin reads alwaysShow, so it has to be set before the new object begins.
  Instantiate(Prefab("RateDialogController")).Get<RateDialogController>()->alwaysShow = alwaysShow;
}

void RateDialogController::OnCreated() {
  if (!rateDialog) rateDialog = object().Child<RateDialog>("RateDialog");
  if (!blackAreaAnimator) blackAreaAnimator = Find<Animator>("BlackArea");
}

void RateDialogController::OnBegin() {
  if (!alwaysShow) return;
  blackAreaAnimator->SetTrigger("Running");
  rateDialog->Show();
  isVisible = true;
}

void RateDialogController::OnFrame() {
  // The order matters: a hidden prompt must not use up a back press meant for something else.
  if (rateDialog->isShown() && ui::TakeBackPress()) OnRateLaterButton();
}

void RateDialogController::Answer(std::string_view message) {
  // A press after Hide, while the object waits to be removed, must not send a second answer.
  if (!rateDialog->isShown()) return;
  core::PlayClickSound();
  // The text must match a method name that RateDialogChecker registers in Describe, so both have
  // to be renamed together.
  Broadcast(message);
  rateDialog->Hide();
  blackAreaAnimator->SetBool("Running", false);
  // isVisible stays true for this half second, until OnRemoved clears it.
  object().Destroy(kClosingSeconds);
}

void RateDialogController::Describe(Schema<RateDialogController>& schema) {
  schema.Field("rateDialog", &RateDialogController::rateDialog)
      .Field("blackAreaAnimator", &RateDialogController::blackAreaAnimator)
      .Field("alwaysShow", &RateDialogController::alwaysShow)
      .Method("OnRateYesButton", &RateDialogController::OnRateYesButton)
      .Method("OnRateLaterButton", &RateDialogController::OnRateLaterButton)
      .Method("OnRateDontAskAgainButton", &RateDialogController::OnRateDontAskAgainButton);
}

}  // namespace game::services
