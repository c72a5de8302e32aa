// The prompt that asks for a rating in the store, and the long-lived checker that decides when.
//
// The checker counts runs and prompts by itself only when the settings give runs per prompt. A
// player who has been to the store or has refused for good is not asked, nor is an Amazon device.
#pragma once

#include "engine/base/process_wide.h"
#include "services/dialog_page.h"

namespace game::services {

class RateDialogChecker : public Component {
 public:
  /// The setting "runsPerRatePrompt", when given, takes the place of both.
  int rate_dialog_number_of_runs_per_prompt = 0;
  bool manual_tracking = true;

  /// Makes one when there is none.
  static RateDialogChecker& GetInstance();

  /// Prompts if enough runs have been counted.
  static void CheckStatus();
  /// For an owner that counts runs itself. Says whether there were that many.
  static bool ShowDialogIfNumberOfRunSincePromptsIsGreaterThan(int limit);
  static void IncrementNumberOfRunsSincePrompt();
  static int GetNumberOfRunsSincePrompt();
  static void ResetNumberOfRunsSincePrompt();

  static bool AllowedToShowDialog();
  static bool PlayerHasRated();
  static bool PlayerHasRequestedDontAskAgain();
  /// Notes that the player has rated the game, then opens its page in the store.
  static void GoToStore();

  void OnCreated() override;

  void ShowDialog();
  /// The prompt's messages.
  void OnRateYes() { GoToStore(); }
  void OnRateLater() { ResetNumberOfRunsSincePrompt(); }
  void OnRateDontAskAgain();

  static void Describe(Schema<RateDialogChecker>& schema);

 private:
  static inline auto& _instance = ProcessWide<Handle<RateDialogChecker>>();
};

class RateDialog : public DialogPage {};

/// The prompt. Its answer goes to every object, and the back key means "later".
class RateDialogController : public Component {
 public:
  /// From the moment the prompt shows until it is removed.
  static inline bool& isVisible = ProcessWide<bool>(false);

  /// The child "RateDialog" and the scene's "BlackArea", unless set.
  Handle<RateDialog> rateDialog;
  Handle<Animator> blackAreaAnimator;
  /// Without it, the prompt stays hidden.
  bool alwaysShow = false;

  static void CreateInstance(bool alwaysShow);

  void OnCreated() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnRemoved() override { isVisible = false; }

  void OnRateYesButton() { Answer("OnRateYes"); }
  void OnRateLaterButton() { Answer("OnRateLater"); }
  void OnRateDontAskAgainButton() { Answer("OnRateDontAskAgain"); }

  static void Describe(Schema<RateDialogController>& schema);

 private:
  void Answer(std::string_view message);
};

}  // namespace game::services
