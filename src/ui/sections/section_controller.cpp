/*
 * Slides a section between its resting place and the middle of the world, and keeps the flags that
 * tell a needed move from a repeated one. Show and Hide stop the tweens in progress before
 * starting their own, so the last call decides where the section ends up. The end of a slide calls
 * the matching hook, and by default the one for hiding deactivates the object.
 */
#include "ui/sections/section_controller.h"

#include "engine/scene/time.h"
#include "engine/system/screen.h"

namespace game::ui {

void SectionController::OnBegin() {
  if (initialAction.empty()) return;
  CallAfter(0, [this] {
    // The action is looked up by its described name, such as "Show"; a name that is not found is
    // logged with the object's path.
    if (!Call(initialAction)) LogError("{} has no action {}", object().path(), initialAction);
  });
}

void SectionController::OnFrame() {
  // The recorded width and height start at 0, so the first frame counts as a change.
  if (hasScreenSizeChanged()) AdjustPositions();
}

bool SectionController::HandleButtonDown(GenericButton& button) {
  Log("SectionController::HandleButtonDown {} clicked", button.name());
  return false;
}

void SectionController::HandleButtonPreClick(GenericButton&) {
  Log("SectionController::HandleButtonPreClick");
}

void SectionController::HandleButtonClick(GenericButton& button) {
  Log("SectionController::HandleButtonClick {} clicked", button.name());
}

void SectionController::Show() {
  // This comes before the early return, so a section already marked visible is still activated
  // again.
  object().SetActive(true);
  // isVisible starts out true. Without isFirstAction the first Show would pass for a repeat, and
  // the section would not slide in.
  if (isVisible && !isFirstAction) return;
  isVisible = true;
  isFirstAction = false;
  startDisplayTime = Time::now();
  StopTweens(object());
  MoveTo(object(), Vec3(0, 0, initialPosition.z), {.onComplete = [this] { onDoneShowing(); }});
}

void SectionController::Hide() {
  if (!isVisible && !isFirstAction) return;
  isVisible = false;
  isFirstAction = false;
  StopTweens(object());
  MoveTo(object(), initialPosition, {.onComplete = [this] { onDoneHiding(); }});
}

void SectionController::ActivateButtonController() {
  buttonController = object().Get<ButtonController>();
  if (!buttonController || !activeButton) return;
  buttonController->UnhighlightAll();
  buttonController->SetActiveButton(activeButton);
}

void SectionController::AdjustPositions() {
  lastScreenWidth = Screen::width();
  lastScreenHeight = Screen::height();
  lastSafeArea_ = Screen::safeArea();
}

bool SectionController::hasScreenSizeChanged() const {
  return Screen::width() != lastScreenWidth || Screen::height() != lastScreenHeight ||
         Screen::safeArea() != lastSafeArea_;
}

void SectionController::Describe(Schema<SectionController>& schema) {
  schema.Base<IButtonHandler>()
      .Field("initialAction", &SectionController::initialAction)
      .Field("activeButton", &SectionController::activeButton)
      .Method("Show", &SectionController::Show)
      .Method("Hide", &SectionController::Hide)
      .Method("Deactivate", &SectionController::Deactivate)
      .Method("ActivateButtonController", &SectionController::ActivateButtonController);
}

}  // namespace game::ui
