/*
 * Puts a pulse between the release and the click. The select key starts it directly, a release
 * only after a valid tap, and each step then leads to the next: ZoomIn, ZoomOut and DoneZoomOut,
 * which calls the handler. Subclasses change what a click does by overriding single steps.
 * isPulsing_ spans the pulse, so that a button deactivated in the middle can call it off.
 */
#include "ui/buttons/rubber_button.h"

#include <utility>

#include "core/sound_fx_manager.h"
#include "ui/dialogs/generic_dialog_controller.h"

namespace game::ui {
namespace {

constexpr float kPulseRatio = 1.05f;
constexpr float kZoomInSeconds = 0.05f;
constexpr float kZoomOutSeconds = 0.1f;

}  // namespace

void RubberButton::OnBegin() {
  GenericButton::OnBegin();
  mOriginalScale = object().localScale();
}

void RubberButton::OnDeactivated() {
  GenericButton::OnDeactivated();
  // Left to stand, the pulse would click when the button next appears.
  if (!std::exchange(isPulsing_, false)) return;
  // The tweens stop first, or they would go on to overwrite the scale that is restored below.
  StopTweens(object());
  object().SetLocalScale(mOriginalScale);
}

void RubberButton::OnRelease() {
  Log("RubberButton::OnRelease {}", name());
  AnnounceClick();
  EndPress();
  mIsClicked = IsValidClick();
  Log("mIsClicked={}", LogText(mIsClicked));
  if (mIsClicked) Pulse();
}

void RubberButton::HandleKeyDownFromNonTouch() {
  AnnounceClick();
  Pulse();
}

void RubberButton::AnnounceClick() {
  ReleasePlane();
  if (mButtonHandler) mButtonHandler->HandleButtonPreClick(*this);
}

void RubberButton::Pulse() {
  ZoomIn();
  core::PlayClickSound();
}

void RubberButton::ZoomIn() {
  isPulsing_ = true;
  // Aims from the stored scale, not the current one, so that taps during a pulse do not add up: a
  // scale of 2 goes to 2.1 each time.
  ScaleTo(
      object(), Axes{.x = mOriginalScale.x * kPulseRatio, .y = mOriginalScale.y * kPulseRatio},
      {.time = kZoomInSeconds, .ease = Ease::InSine, .ignoreTimeScale = true, .onComplete = [this] {
         onCompleteZoomIn();
       }});
}

void RubberButton::ZoomOut() {
  ScaleTo(object(), Axes{.x = mOriginalScale.x, .y = mOriginalScale.y},
          {.time = kZoomOutSeconds,
           .ease = Ease::InSine,
           .ignoreTimeScale = true,
           .onComplete = [this] { onCompleteZoomOut(); }});
}

void RubberButton::onCompleteZoomOut() {
  Log("RubberButton::onCompleteZoomOut()");
  // Cleared before the click, which may switch the button off, as GoButton does; OnDeactivated
  // then finds no pulse to undo.
  isPulsing_ = false;
  DoneZoomOut();
}

void RubberButton::DoneZoomOut() {
  Log("RubberButton::DoneZoomOut");
  HideDownState();
  ClickHandler();
}

void InfoButton::OnPress() {
  RubberButton::OnPress();
  HideDownState();
}

void InfoButton::ZoomIn() {
  ShowDownState();
  Highlight();
  // No tween runs here to lead on to the click, so it is timed to the length of a pulse: 0.05 +
  // 0.1 = 0.15 s.
  CallAfter(kZoomInSeconds + kZoomOutSeconds, &InfoButton::DoneZoomOut);
}

void OptionsButton::DoneZoomOut() {
  Log("OptionsButton:DoneZoomOut");
  ClickHandler();
}

void CloseDialogButton::DoneZoomOut() {
  Log("CloseDialogButton::DoneZoomOut");
  if (dialog) {
    if (auto controller = dialog->Get<GenericDialogController>()) {
      controller->HideWithoutAnimation();
    }
    dialog->SetActive(false);
  }
  RubberButton::DoneZoomOut();
}

void CloseDialogButton::Describe(Schema<CloseDialogButton>& schema) {
  schema.Base<RubberButton>().Field("dialog", &CloseDialogButton::dialog);
}

}  // namespace game::ui
