// The consent dialog, which asks whether ads may be personalised.
//
// It words itself from the server's consent document, or keeps its built-in texts when there is no
// good one within a second or its texts are too long to be read. An answer is stored and goes to
// every object as "OnGDPRChanged". There is one dialog at most, and it ends with its scene.
#pragma once

#include <string>

#include "engine/base/process_wide.h"
#include "services/dialog_page.h"

namespace game::services {

struct ConsentDocument;

/// A page that is inactive until it is shown.
class GDPRDialog : public DialogPage {
 public:
  void OnBegin() override;
};

class GDPRDialogController : public Component {
 public:
  /// "pa", "npa", or "-1" for none.
  static inline auto& gdprChoice = ProcessWide<std::string>();
  static inline bool& playerHasMadeChoice = ProcessWide<bool>(false);
  /// From the moment the dialog shows until it is removed.
  static inline bool& isVisible = ProcessWide<bool>(false);
  static inline auto& instance = ProcessWide<Handle<GDPRDialogController>>();

  /// The children "GDPRDialog1" and "GDPRDialog2", and the scene's "BlackArea", unless set.
  Handle<GDPRDialog> gdprDialog1;
  Handle<GDPRDialog> gdprDialog2;
  Handle<Animator> blackAreaAnimator;
  /// Whether it shows even though a choice is stored.
  bool alwaysShow = false;
  /// Of the consent document; the one on the maker's server unless set.
  std::string url;

  static bool CheckIfPlayerHasMadeChoice();
  /// Does nothing while there is a dialog.
  static void CreateInstance(bool alwaysShow);
  /// Whether the document has turned the present dialog off, so that no answer will come.
  static bool IsDisabled() { return instance && instance->isDisabled_; }

  void OnCreated() override;
  void OnBegin() override { StartRoutine(&GDPRDialogController::GetText); }
  void OnFrame() override;
  void OnRemoved() override;

  /// The buttons. Each counts only while its page is shown.
  void OnGDPRYes();
  void OnGDPRNo();
  void OnGDPR2Agree();
  void OnGDPR2Back();
  void OnLearnMoreButtonClicked();

  static void Describe(Schema<GDPRDialogController>& schema);

 private:
  Routine GetText();
  void ShowTextsOf(const ConsentDocument& document);
  void CheckIfShouldAutoShowDialog();
  void ShowDialog();
  void BroadcastChoice();
  void InitiateSelfDestruct();
  void SelfDestruct();

  bool isDisabled_ = false;
};

}  // namespace game::services
