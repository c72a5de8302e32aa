/*
 * Turns pointer presses into clicks for the handler. OnPress notes where and when the press began,
 * OnPressDrag how far it strayed, and OnRelease leads to InvokeClickHandler, where IsValidClick
 * judges the press from those notes. On a container plane the plane is told of the press and the
 * drag, and this path ends without a click. The select key skips the judging and goes straight to
 * ClickHandler.
 */
#include "ui/buttons/generic_button.h"

#include <algorithm>

#include "core/util.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/text.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "ui/canvas/ui_events.h"

namespace game::ui {
namespace {

constexpr float kClickDelaySeconds = 0.01f;
constexpr float kDownStateLingerSeconds = 0.1f;

// A tap is either quick and ends near its start, or slow and hardly moves on the screen.
constexpr float kQuickTapSeconds = 0.5f;
constexpr float kQuickTapUnits = 0.5f;
constexpr float kQuickTapDetourUnits = 50;
constexpr float kSlowTapSeconds = 3;
constexpr float kSlowTapPixels = 20;

}  // namespace

void GenericButton::OnCreated() {
  highlighter = object().Child("Highlighter");
  downStateLayer = object().Child("DownState");
  // This call and the next act through the handles above, which must be looked up first.
  Unhighlight();
  HideDownState();
  Enable(isEnabled);
}

void GenericButton::OnBegin() {
  // The plane is fixed here, so hit points are measured where the button stood at the start, even
  // if it moves later.
  mHitPlane = {object().position()};
  SetText(mLabel);
  if (!mButtonHandler) mButtonHandler = Find<IButtonHandler>("ScreenController");
}

void GenericButton::OnPress() {
  Log("GenericButton::OnPress isMouseDown={}", LogText(isMouseDown));
  if (isMouseDown || UIEvents::visibleDialogCount > 0) return;
  isMouseDown = true;
  mIsClicked = false;
  mClickWorldPosition = GetHitPoint();
  mClickScreenPosition = GetScreenHitPoint();
  mDragMaxDistance = 0;
  mMouseDownTime = Time::now();
  if (mContainerPlane) {
    mContainerPlane->MouseDownFromButton();
  } else {
    ShowDownState();
  }
}

void GenericButton::OnPressDrag() {
  mDragMaxDistance = std::max(mDragMaxDistance, distance(GetHitPoint(), mClickWorldPosition));
  if (mContainerPlane) mContainerPlane->MouseDragFromButton();
}

void GenericButton::OnRelease() {
  isMouseDown = false;
  if (Time::scale() == 0) {  // A delayed call would never come.
    InvokeClickHandler();
    return;
  }
  // Two releases within the delay give one click.
  CancelCalls(&GenericButton::InvokeClickHandler);
  CallAfter(kClickDelaySeconds, &GenericButton::InvokeClickHandler);
  ReleasePlane();
  HideDownState();
}

void GenericButton::OnPressLeave() {
  isMouseDown = false;
  HideDownState();
}

void GenericButton::Highlight() { SetActiveIfPresent(highlighter, true); }
void GenericButton::Unhighlight() { SetActiveIfPresent(highlighter, false); }
void GenericButton::ShowDownState() { SetActiveIfPresent(downStateLayer, true); }
void GenericButton::HideDownState() { SetActiveIfPresent(downStateLayer, false); }

void GenericButton::SetText(std::string_view text) {
  // The copy is made before the assignment, so the view may point into mLabel itself, as it does
  // when OnBegin calls this.
  mLabel = std::string(text);
  if (Text* label = object().Child<Text>("Text")) label->text = mLabel;
}

void GenericButton::Enable(bool enable) {
  isEnabled = enable;
  SetActiveIfPresent(object().Child("DisabledState"), !enable);
}

void GenericButton::InvokeClickHandler() {
  EndPress();
  // The verdict is only stored: without a plane, the handler is called after a failed tap as well.
  mIsClicked = IsValidClick();
  if (!mContainerPlane) ClickHandler();
  CallAfter(kDownStateLingerSeconds, &GenericButton::HideDownState);
}

bool GenericButton::IsValidClick() const {
  const double held = Time::now() - mMouseDownTime;
  // A press of 0.3 s that ends 0.4 units away passes here. One of 2 s has to pass the screen test
  // below, where 15 pixels are accepted and 25 are not. A quick press that fails here gets that
  // second chance too.
  if (held < kQuickTapSeconds && distance(GetHitPoint(), mClickWorldPosition) < kQuickTapUnits &&
      mDragMaxDistance < kQuickTapDetourUnits) {
    return true;
  }
  return held < kSlowTapSeconds &&
         distance(GetScreenHitPoint(), mClickScreenPosition) < kSlowTapPixels;
}

Vec3 GenericButton::GetHitPoint() const { return PointerOnPlane(Camera::Main(), mHitPlane); }

Vec2 GenericButton::GetScreenHitPoint() const { return Input::pointer(); }

void GenericButton::HandleKeyDownFromNonTouch() {
  // The plane hears of a release although the key gave it no press.
  ReleasePlane();
  ClickHandler();
}

// False, also for want of a handler, lets ButtonController::Move go on to the tabbing lists.
bool GenericButton::HandleTabbingLeft() {
  return mButtonHandler && mButtonHandler->HandleTabbingLeft(*this);
}

bool GenericButton::HandleTabbingRight() {
  return mButtonHandler && mButtonHandler->HandleTabbingRight(*this);
}

bool GenericButton::HandleTabbingUp() {
  return mButtonHandler && mButtonHandler->HandleTabbingUp(*this);
}

bool GenericButton::HandleTabbingDown() {
  return mButtonHandler && mButtonHandler->HandleTabbingDown(*this);
}

void GenericButton::EndPress() {
  isMouseDown = false;
  // ButtonController reads this state in each frame and hides the focus while it is set.
  core::Util::SetTouchDetected(true);
}

void GenericButton::ReleasePlane() {
  if (mContainerPlane) mContainerPlane->MouseUpFromButton();
}

void GenericButton::ClickHandler() {
  if (mButtonHandler) mButtonHandler->HandleButtonClick(*this);
}

void GenericButton::Describe(Schema<GenericButton>& schema) {
  schema.Base<Component>()
      .Field("mButtonHandler", &GenericButton::mButtonHandler)
      .Field("mLabel", &GenericButton::mLabel)
      .Field("mContainerPlane", &GenericButton::mContainerPlane)
      .Field("isEnabled", &GenericButton::isEnabled)
      .Field("tabbingLeft", &GenericButton::tabbingLeft)
      .Field("tabbingRight", &GenericButton::tabbingRight)
      .Field("tabbingUp", &GenericButton::tabbingUp)
      .Field("tabbingDown", &GenericButton::tabbingDown);
}

}  // namespace game::ui
