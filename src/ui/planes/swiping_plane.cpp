/*
 * Moves a row of pages sideways under the camera so that one of them is in view. Drags, wheel,
 * page buttons and keys all end in focusToObject, which starts the tween and records the new page;
 * when the tween completes, onDoneFocusing shows the page buttons again. A drag runs from OnPress
 * through OnPressDrag to OnRelease, and the next OnFrame chooses its page. Indexes count from 0 by
 * place from the left, page numbers from 1, so the names must number the pages in that same order.
 */
#include "ui/planes/swiping_plane.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/sound_fx_manager.h"
#include "core/util.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/system/screen.h"
#include "engine/widgets/canvas.h"
#include "ui/buttons/key_presses.h"
#include "ui/buttons/level_buttons.h"
#include "ui/dialogs/generic_dialog_controller.h"

namespace game::ui {
namespace {

constexpr std::string_view kPagePrefix = "Page";
/// How far a drag goes before the plane moves, and before the page buttons hide.
constexpr float kSlackUnits = 0.5f;
constexpr float kHideButtonsUnits = 1;
/// A drag of this fraction of the screen's width turns the page.
constexpr float kTurnFraction = 0.125f;
constexpr float kReturnSeconds = 0.25f;
constexpr float kTurnSeconds = 1;
/// The wheel's notches turn one page for each run of them with no longer pause than this.
constexpr double kWheelPauseSeconds = 0.25;
/// How far, as a fraction of the screen's width, and how quickly the pages give when the wheel
/// turns past the first or the last.
constexpr float kGiveFraction = 0.04f;
constexpr float kGiveSeconds = 0.1f;

/// -1 or 1 in the frame in which an axis is pushed that way, otherwise 0.
int AxisEdge(std::string_view axis, float& previous) {
  const float value = Input::Axis(axis);
  // The product is positive only while the sign stays the same. Values of 0, 0.4, 0.9 and -0.5 in
  // turn give 0, 1, 0 and -1.
  const bool isStillHeld = value * std::exchange(previous, value) > 0;
  return isStillHeld ? 0 : (value > 0) - (value < 0);
}

/// Whether the button names others to its sides, to which the left and right keys then lead.
bool StandsInRow(const GenericButton* button) {
  // A button may list itself, which leads nowhere and does not make a row.
  const auto isOther = [button](const GenericButton* listed) { return listed != button; };
  return button && (std::ranges::any_of(button->tabbingLeft, isOther) ||
                    std::ranges::any_of(button->tabbingRight, isOther));
}

}  // namespace

void SwipingPlane::OnCreated() {
  PassThroughPlane::OnCreated();
  if (!previousButton) previousButton = Find<GenericButton>("PreviousButton");
  if (!nextButton) nextButton = Find<GenericButton>("NextButton");
}

void SwipingPlane::OnBegin() {
  PassThroughPlane::OnBegin();
  // The pages may have been listed by a call before the start, so they are gathered afresh.
  pageContainerArrayList.clear();
  backButton = Find<GenericButton>("BackButton");
  HidePageHighlights();
  onDoneFocusing();
  Log("customCamera.pixelHeight={} Screen.height={}", customCamera->pixelRect().height,
      Screen::height());
}

const std::vector<Handle<PageContainer>>& SwipingPlane::pages() {
  // The list is kept once it has a page in it. Children that are inactive at that moment stay out
  // until it is cleared.
  if (pageContainerArrayList.empty()) {
    for (const Object* child : object().children()) {
      const Handle<PageContainer> page = child->Get<PageContainer>();
      if (page && child->isActiveSelf()) pageContainerArrayList.push_back(page);
    }
    std::ranges::stable_sort(pageContainerArrayList, {},
                             [](const auto& page) { return page->object().position().x; });
  }
  return pageContainerArrayList;
}

void SwipingPlane::OnFrame() {
  // The flag is taken down as it is read, so each drag chooses a page once.
  if (std::exchange(bTranslating, false)) ChoosePageAfterDrag();
  if (!isPressed_) TakeWheel(WheelNotches());
  if (Input::touches().empty()) HandleNonTouchInput();
}

void SwipingPlane::OnPress() {
  // isPressed_ stays false here, so the drag and the release that follow are ignored too.
  if (GenericDialogController::isDialogVisible) return;
  Log("SwipingPlane::OnPress");
  core::Util::SetTouchDetected(true);
  isPressed_ = true;
  // Drops a choice still waiting from the last drag, which would otherwise start a tween under the
  // pointer.
  bTranslating = false;
  v3StartPos = v3LastPos = GetHitPoint();
  StopTweens(object());
}

void SwipingPlane::OnPressDrag() {
  if (!isPressed_ || GenericDialogController::isDialogVisible) return;
  const float x = GetHitPoint().x;
  // The slack is measured from the press, but the step from the last position, which is updated
  // even within the slack. The plane thus starts without a jump: from 0 through 0.4 to 0.7 it
  // moves 0.3, not 0.7.
  if (std::abs(x - v3StartPos.x) > kSlackUnits) object().Translate(kRight * (x - v3LastPos.x));
  v3LastPos.x = x;
  if (distance(v3StartPos, v3LastPos) > kHideButtonsUnits) HidePageButtons();
}

void SwipingPlane::OnRelease() {
  Log("SwipingPlane::OnRelease");
  if (!std::exchange(isPressed_, false)) return;
  mousePosDiff = v3LastPos.x - v3StartPos.x;
  bTranslating = mousePosDiff != 0;
  // The press stopped whatever tween was running, so even a press without a drag must send the
  // page to its resting place.
  if (!bTranslating) TurnBy(0);
}

void SwipingPlane::ChoosePageAfterDrag() {
  Log("SwipingPlane::OnFrame currentItemIndex={}", currentPageIndex);
  if (pages().empty()) return;
  const int nearest = GetPageNumberFromPage(std::ranges::min(pages(), {}, [this](const auto& page) {
    return distance(page->object().position(), customCamera->object().position());
  }));
  // A drag long enough to bring another page nearest the camera goes to that page, which may be
  // several away. Only when the page is still the same does the length of the drag decide.
  if (nearest != currentPageIndex + 1) {
    FocusToPageNumber(nearest);
    return;
  }
  const float screenUnits = ScreenUnits();
  Log("mousePosDiff={} halfScreenDistance={}", mousePosDiff, screenUnits);
  int turn = 0;
  // On a screen 16 units wide, a drag of more than 2 units turns the page; to the left means the
  // next one.
  if (std::abs(mousePosDiff) > kTurnFraction * screenUnits) {
    turn = mousePosDiff < 0 ? 1 : -1;
    Log("{}", turn > 0 ? "index incereasing" : "index decereasing");
  }
  TurnBy(turn);
}

void SwipingPlane::TakeWheel(float notches) {
  if (notches == 0) return;
  core::Util::SetTouchDetected(true);
  const double now = Time::realNow();
  // A longer pause starts a new run, which may turn a page again.
  if (now - std::exchange(lastNotchTime_, now) > kWheelPauseSeconds) {
    notchesInRun_ = 0;
    hasTurnedInRun_ = false;
  }
  notchesInRun_ += notches;
  // Parts of a notch add up: three of 0.4 reach 1.2 and turn on the third. The rest of the run
  // turns nothing more.
  if (hasTurnedInRun_ || std::abs(notchesInRun_) < 1) return;
  hasTurnedInRun_ = true;
  const int turn = notchesInRun_ < 0 ? 1 : -1;
  const int page = currentPageIndex + turn;
  if (page >= 0 && page < std::ssize(pages())) return TurnBy(turn);
  // Past the first or the last page the pages give a little and come back, as after a drag.
  if (pages().empty()) return;
  const Object& shown = pages()[std::clamp<int>(currentPageIndex, 0, pages().size() - 1)]->object();
  // On a screen 16 units wide the pages give 0.64 units, then TurnBy(0) brings them back.
  MoveTo(object(), Axes{.x = RestingX(shown) - turn * kGiveFraction * ScreenUnits()},
         {.time = kGiveSeconds, .ease = Ease::OutQuad, .onComplete = [this] { TurnBy(0); }});
}

float SwipingPlane::ScreenUnits() const {
  return customCamera->ScreenToWorld(Screen::size()).x - customCamera->ScreenToWorld({}).x;
}

float SwipingPlane::RestingX(const Object& page) {
  // Dividing by the page's scale gives world units where that scale undoes the plane's. With the
  // plane at 0.5 and the page at 2, a local x of 20 lies 10 units away, so the plane rests at -10.
  return -page.localPosition().x / page.localScale().x;
}

void SwipingPlane::HandleButtonClick(GenericButton& button) {
  if (button.name() != "NextButton" && button.name() != "PreviousButton") return;
  TurnBy(button.name() == "NextButton" ? 1 : -1);
  // They stay hidden until the tween completes and onDoneFocusing shows those that apply.
  HidePageButtons();
}

void SwipingPlane::TurnBy(int pageCount) {
  if (pages().empty()) return;
  // At the last of 3 pages, index 2, a turn by 1 asks for 4 and gets 3, so the same page is
  // focused again.
  FocusToPageNumber(std::clamp<int>(currentPageIndex + pageCount + 1, 1, pages().size()));
}

void SwipingPlane::FocusToPageNumber(int pageNumber, float tweenDuration) {
  for (PageContainer* page : pages()) {
    // Pages are matched by the number in their names; a number that none has moves nothing.
    if (GetPageNumberFromPage(page) == pageNumber) focusToObject(page->object(), tweenDuration);
  }
}

void SwipingPlane::focusToObject(Object& targetObject, float tweenDuration) {
  // Compares with the last target, not with currentPageIndex, so the first focus counts as a turn
  // even when it goes to the page already in view.
  const bool isSame = currentTargetObject == &targetObject;
  currentTargetObject = &targetObject;
  if (tweenDuration == kUsualDuration) tweenDuration = isSame ? kReturnSeconds : kTurnSeconds;
  StopTweens(object());
  MoveTo(object(), Axes{.x = RestingX(targetObject)},
         {.time = tweenDuration,
          .ease = isSame ? Ease::Linear : Ease::OutBack,
          .onComplete = [this] { onDoneFocusing(); }});
  HidePageHighlights();
  for (int index = 0; index < std::ssize(pages()); ++index) {
    // The index changes as the tween starts, so a further turn during it counts from the new page.
    // A target that is not a page leaves the index alone.
    if (&pages()[index]->object() == &targetObject) currentPageIndex = index;
  }
}

int SwipingPlane::GetPageNumberForObject(const Object& objectToFind) {
  for (int index = 0; index < std::ssize(pages()); ++index) {
    // This number is the place in the list, while GetPageNumberFromPage reads the name.
    // FocusToPageNumber is given both kinds.
    if (&pages()[index]->object() == objectToFind.parent()) return index + 1;
  }
  return -1;
}

int SwipingPlane::GetPageNumberFromPage(const PageContainer* container) {
  if (!container) return -1;
  const std::string_view pageName = container->name();
  // Skips four characters without checking them, so "Page12" gives 12. The min keeps substr from
  // throwing on a shorter name.
  return ParseInt(pageName.substr(std::min(kPagePrefix.size(), pageName.size()))).value_or(0);
}

void SwipingPlane::onDoneFocusing() {
  SetActiveIfPresent(previousButton, currentPageIndex > 0);
  // The signed size matters: with no pages it gives -1, where an unsigned 0 - 1 would wrap and
  // show the button.
  SetActiveIfPresent(nextButton, currentPageIndex < std::ssize(pages()) - 1);
}

void SwipingPlane::HidePageButtons() {
  SetActiveIfPresent(previousButton, false);
  SetActiveIfPresent(nextButton, false);
}

void SwipingPlane::HidePageHighlights() {
  for (const auto& page : pages()) SetActiveIfPresent(page->object().Child("Highlighter"), false);
}

void SwipingPlane::HandleNonTouchInput() {
  // Both axes are read before any return, so that one held while a dialog closes does not count as
  // a new push.
  const int horizontal = AxisEdge("Horizontal", previousXAxisValue);
  const int vertical = AxisEdge("Vertical", previousYAxisValue);
  if (GenericDialogController::isDialogVisible || Canvas::IsModalUp()) return;
  ButtonController* group = ButtonController::InCharge();
  // FollowFocus comes first because it must run in each such frame: it also turns the page and
  // keeps track of the focus.
  if (group && (FollowFocus(*group) || StandsInRow(group->activeButton))) return;

  const bool left = horizontal < 0 || Input::Pressed(Key::Left);
  if (left || horizontal > 0 || Input::Pressed(Key::Right)) {
    if (left) Log("Left arrow");
    // Turning the page takes the keys off the back button, so select then acts on the page.
    if (isPageNavActive) SetPageNavActive(false);
    TurnBy(left ? -1 : 1);
    core::PlaySound(&core::SoundFxManager::joystickNavSound);
  }
  // Up, down and select are for the group, when there is one.
  if (group) return;
  if (backButton && (vertical != 0 || Input::AnyPressed({Key::Up, Key::Down}))) {
    SetPageNavActive(!isPageNavActive);
    core::PlaySound(&core::SoundFxManager::joystickNavSound);
  }
  GenericButton* selected = backButton;
  if (!isPageNavActive) {
    const bool hasPage = currentPageIndex >= 0 && currentPageIndex < std::ssize(pages());
    selected = hasPage ? pages()[currentPageIndex]->object().Get<LevelButton>().get() : nullptr;
  }
  if (selected && TakeSelectPress()) selected->HandleKeyDownFromNonTouch();
}

bool SwipingPlane::FollowFocus(ButtonController& group) {
  const auto isOnPlane = [this](const GenericButton* button) {
    return button && button->mContainerPlane == this;
  };
  const auto isOnThisPage = [&](const GenericButton* button) {
    return isOnPlane(button) && GetPageNumberForObject(button->object()) == currentPageIndex + 1;
  };
  // The unseen focus goes along with the pointer's turns, so that the keys take up from there.
  if (core::Util::IsTouchDetected() && !isOnThisPage(group.activeButton)) {
    const auto first = std::ranges::find_if(group.listOfButtons, isOnThisPage);
    if (first != group.listOfButtons.end()) group.activeButton = *first;
  }
  GenericButton* focused = group.activeButton;
  // Recorded even while touch is in use, so that a focus moved then does not turn the page later.
  const bool hasMoved = std::exchange(followed_, focused) != focused;
  if (hasMoved && isOnPlane(focused) && !core::Util::IsTouchDetected()) {
    const int pageNumber = GetPageNumberForObject(focused->object());
    // A button that is not a page's direct child gives -1, which differs from the current page but
    // matches none, so the plane stays.
    if (pageNumber != currentPageIndex + 1) FocusToPageNumber(pageNumber);
  }
  return std::ranges::any_of(group.listOfButtons, isOnPlane);
}

void SwipingPlane::SetPageNavActive(bool active) {
  isPageNavActive = active;
  if (backButton) active ? backButton->Highlight() : backButton->Unhighlight();
}

void SwipingPlane::Describe(Schema<SwipingPlane>& schema) {
  schema.Base<PassThroughPlane>()
      .Field("previousButton", &SwipingPlane::previousButton)
      .Field("nextButton", &SwipingPlane::nextButton);
}

}  // namespace game::ui
