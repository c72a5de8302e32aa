/*
 * Shows and hides a dialog in one of two ways and records the result in flags that all dialogs
 * share. Show picks the way: a sliding dialog moves between its rest position and the middle of
 * the scene, any other grows in place. Hiding drops the flags at once, while the object is
 * switched off later, by the slide's completion or by a delayed HideWithoutAnimation. OnCreated
 * has to run before a slide, because it records the rest position, and OnBegin before a pop,
 * because it records the full size.
 */
#include "ui/dialogs/generic_dialog_controller.h"

#include "core/sound_fx_manager.h"
#include "core/util.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/system/screen.h"
#include "ui/buttons/key_presses.h"
#include "ui/motion/tween_effects.h"

namespace game::ui {
namespace {

constexpr float kSlideInSeconds = 0.25f;
constexpr float kSlideOutSeconds = 1.5f;
// Both the time to grow and the wait before a popped dialog is switched off.
constexpr float kPopSeconds = 0.5f;
constexpr float kPopTiltDegrees = 1;
/// From the camera.
constexpr float kPopDistanceUnits = 1;

}  // namespace

void DialogClosedTouchFunction::Send() const {
  // `targetTag` is empty by default, so a dialog sends nothing until a tag is set.
  if (targetTag.empty() || functionName.empty()) return;
  if (Object* target = FindWithTag(targetTag)) {
    target->SendRequired(functionName, functionParameter);
  }
}

void DialogClosedTouchFunction::Describe(Schema<DialogClosedTouchFunction>& schema) {
  schema.Field("functionName", &DialogClosedTouchFunction::functionName)
      .Field("targetTag", &DialogClosedTouchFunction::targetTag)
      .Field("functionParameter", &DialogClosedTouchFunction::functionParameter);
}

void GenericDialogController::OnCreated() {
  // Slides are ignored until this is set, since they would otherwise use a rest position that has
  // not been recorded.
  isReady = true;
  textField = object().Child<Text>("Text");
  transformOriginalPosition = object().position();
}

void GenericDialogController::OnBegin() {
  if (!mContinueButton) mContinueButton = object().Child("ContinueButton");
  originalScaling = object().localScale();
  hasButtonController = object().Get<ButtonController>() != nullptr;
  if (hasButtonController) ActivateButtonController();
  // The slide ends at the rest position, so its use here is the completion, which deactivates the
  // object after 1.5 seconds.
  useSlidingAnimation ? SlideToHide() : HideWithoutAnimation();
}

void GenericDialogController::OnFrame() {
  // The key press is asked for last, so a dialog that could not use it never takes it.
  if (isVisible && !hasButtonController && currentlyVisibleDialog == this && TakeSelectPress()) {
    DismissCurrentlyVisibleDialog();
  }
}

void GenericDialogController::OnRemoved() {
  // Or the next scene would wait for a dialog that is gone.
  if (currentlyVisibleDialog == this) SetDialogVisibleFlags(false);
}

void GenericDialogController::HandleButtonPreClick(GenericButton&) {
  Log("GenericDialogController::HandleButtonPreClick");
}

void GenericDialogController::HandleButtonClick(GenericButton& button) {
  Log("GenericDialogController::HandleButtonClick");
  if (button.name() == "ContinueButton") Scenes::Load("LoadingScene");
  dialogClosedFunction.Send();
}

void GenericDialogController::Show(bool shouldShow, bool shouldAdjustPosition) {
  if (shouldShow) {
    object().SetActive(true);
    useSlidingAnimation ? SlideToShow() : PopUp(shouldAdjustPosition);
    PlayOwnSound(object());
    // Besides turning the renderers on, this cancels a hide that is still due. A popped dialog
    // closed and reopened 0.2 seconds later would otherwise vanish 0.3 seconds after that.
    ShowWithoutAnimation(true);
  } else if (useSlidingAnimation) {
    SlideToHide();
  } else {
    StopTweens(object());
    CallAfter(kPopSeconds, &GenericDialogController::HideWithoutAnimation);
  }
  // On hiding, this runs before the dialog has left the screen, so it no longer counts as open
  // while it is still drawn.
  SetDialogVisibleFlags(shouldShow);
}

void GenericDialogController::PopUp(bool shouldAdjustPosition) {
  if (shouldAdjustPosition) {
    const Vec2 middle(Screen::width() / 2, Screen::height() / 2);
    object().SetPosition(Camera::Main()->ScreenToWorld(middle, kPopDistanceUnits));
    // Gives RotateTo below a small tilt to straighten. Without `shouldAdjustPosition`, the dialog
    // keeps its place and starts from its present scale.
    object().Rotate({kPopTiltDegrees, 0, 0});
    object().SetLocalScale({});
  }
  // Has to come before the new tweens, or it would stop them too.
  StopTweens(object());
  RotateTo(object(), {}, {.time = kPopSeconds});
  ScaleTo(object(), originalScaling,
          {.time = kPopSeconds, .ease = Ease::InOutSine, .onComplete = [this] {
             onShowingAnimationCompleted();
           }});
}

void GenericDialogController::SlideToShow() {
  if (!isReady) return;
  // The renderers are off if it was last hidden without animation.
  ShowWithoutAnimation(true);
  core::PlaySound(&core::SoundFxManager::menuSlidingSound);
  // Only the depth of the rest position is kept; x and y go to 0.
  Slide("SlideToShow", {0, 0, transformOriginalPosition.z}, {.time = kSlideInSeconds});
}

void GenericDialogController::SlideToHide() {
  if (!isReady) return;
  Slide("SlideToHide", transformOriginalPosition,
        {.time = kSlideOutSeconds, .onComplete = [this] { OnCompletedSlideToHideTween(); }});
  // Dropped at the start of the slide, not at its end. The completion only deactivates the object,
  // so it cannot clear the flags of a dialog opened meanwhile.
  SetDialogVisibleFlags(false);
}

void GenericDialogController::Slide(std::string_view operation, Vec3 target, TweenOptions options) {
  const Vec3 rest = transformOriginalPosition;
  Log("{} {} transformOriginalPosition=({}, {}, {})", operation, name(), rest.x, rest.y, rest.z);
  options.ease = Ease::OutElastic;
  // Lets the slide run on while the game's time scale is 0.
  options.ignoreTimeScale = true;
  MoveTo(object(), target, std::move(options));
}

void GenericDialogController::ShowWithoutAnimation(bool shouldShow, Object* target) {
  for (Renderer* renderer : (target ? *target : object()).GetAllInChildren<Renderer>()) {
    renderer->SetEnabled(shouldShow);
  }
  // The object and the flags are always the dialog's own, even when `target` names something else.
  object().SetActive(shouldShow);
  if (shouldShow) {
    CancelCalls(&GenericDialogController::HideWithoutAnimation);
    // `isVisible` still holds the old state here, because the flags are set last. The buttons are
    // therefore activated only on the change from hidden to shown.
    if (!isVisible) ActivateButtonController();
  } else if (useSlidingAnimation) {
    // Puts it back at rest, so that the next slide in starts from there.
    object().SetPosition(transformOriginalPosition);
  }
  SetDialogVisibleFlags(shouldShow);
}

void GenericDialogController::DismissCurrentlyVisibleDialog() {
  if (currentlyVisibleDialog) currentlyVisibleDialog->HideWithoutAnimation();
}

void GenericDialogController::SetDialogVisibleFlags(bool shouldShow) {
  isVisible = isDialogVisible = shouldShow;
  currentlyVisibleDialog = shouldShow ? this : nullptr;
}

// Leaves each dialog's own `isVisible` as it was.
void GenericDialogController::ClearDialogFlags() {
  isDialogVisible = false;
  currentlyVisibleDialog = nullptr;
}

void GenericDialogController::SetText(std::string_view text) {
  if (textField) textField->text = text;
}

void GenericDialogController::ActivateButtonController() {
  SectionController::ActivateButtonController();
  // With a ButtonController, or without an active button, the base's work is enough.
  if (buttonController || !activeButton) return;
  core::Util::IsTouchDetected() ? activeButton->Unhighlight() : activeButton->Highlight();
}

void GenericDialogController::Describe(Schema<GenericDialogController>& schema) {
  schema.Base<SectionController>()
      .Field("mContinueButton", &GenericDialogController::mContinueButton)
      .Field("dialogClosedFunction", &GenericDialogController::dialogClosedFunction)
      .Field("useSlidingAnimation", &GenericDialogController::useSlidingAnimation)
      .Method("SlideToShow", &GenericDialogController::SlideToShow)
      .Method("SlideToHide", &GenericDialogController::SlideToHide);
}

}  // namespace game::ui
