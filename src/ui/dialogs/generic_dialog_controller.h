// GenericDialogController: the base of the modal dialogs that are drawn in the scene.
//
// A dialog is active when its scene loads, and hides itself when it begins. It either pops up where
// it stands, in game time, or slides in from there, in real time. Without a ButtonController, the
// select key dismisses it.
#pragma once

#include <string>

#include "engine/base/process_wide.h"
#include "engine/render/text.h"
#include "ui/sections/section_controller.h"

namespace game::ui {

/// The message that a dialog's buttons send to the object with a tag, which has to receive it.
struct DialogClosedTouchFunction {
  std::string functionName = "DialogClosed";
  std::string targetTag;
  float functionParameter = 0;

  void Send() const;

  static void Describe(Schema<DialogClosedTouchFunction>& schema);
};

class GenericDialogController : public SectionController {
 public:
  /// Set by whichever dialog was shown or hidden last: they are no stack.
  static inline bool& isDialogVisible = ProcessWide<bool>(false);
  static inline auto& currentlyVisibleDialog = ProcessWide<Handle<GenericDialogController>>();

  /// The child "ContinueButton" unless set.
  Handle<Object> mContinueButton;
  DialogClosedTouchFunction dialogClosedFunction;
  bool useSlidingAnimation = false;

  void OnCreated() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnRemoved() override;

  void HandleButtonPreClick(GenericButton& button) override;
  /// "ContinueButton" opens the loading screen's last target again. Every button sends the closing
  /// message, and none hides the dialog.
  void HandleButtonClick(GenericButton& button) override;

  using SectionController::Show;
  /// With `shouldAdjustPosition`, a popping dialog grows from nothing in the middle of the screen.
  virtual void Show(bool shouldShow, bool shouldAdjustPosition);
  virtual void onShowingAnimationCompleted() {}
  /// Any dialog can slide, whatever its setting.
  void SlideToShow();
  void SlideToHide();
  void OnCompletedSlideToHideTween() { object().SetActive(false); }
  /// Also switches the renderers in `target`, which is the dialog unless given.
  void ShowWithoutAnimation(bool shouldShow, Object* target = nullptr);
  void HideWithoutAnimation() { ShowWithoutAnimation(false); }
  static void DismissCurrentlyVisibleDialog();

  void SetDialogVisibleFlags(bool shouldShow);
  /// No dialog counts as open any more.
  static void ClearDialogFlags();
  /// Shows it on the child "Text".
  void SetText(std::string_view text);
  void AdjustPositionForBannerAd() {}

  /// Without a ButtonController, only rings `activeButton`: the one that the select key stands for.
  void ActivateButtonController() override;

  static void Describe(Schema<GenericDialogController>& schema);

 protected:
  bool hasButtonController = false;
  Vec3 originalScaling{1};
  Vec3 transformOriginalPosition;

 private:
  void PopUp(bool shouldAdjustPosition);
  void Slide(std::string_view operation, Vec3 target, TweenOptions options);

  Handle<Text> textField;
  bool isReady = false;
};

}  // namespace game::ui
