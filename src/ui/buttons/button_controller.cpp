/*
 * OnFrame checks whether this group is the one InCharge picks, shows or hides the highlight to
 * match and, with the keys, lets ReadKeys turn input into Move and Select. Move asks the focused
 * button's handler first, then follows a tabbing list or the places of the buttons. activeButton
 * is where the focus stands and showsFocus_ whether it is lit; the two differ while the pointer is
 * in use or another group has the keys.
 */
#include "ui/buttons/button_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/sound_fx_manager.h"
#include "core/util.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "ui/buttons/key_presses.h"
#include "ui/canvas/ui_events.h"
#include "ui/dialogs/generic_dialog_controller.h"

namespace game::ui {
namespace {

constexpr float kRepeatSeconds = 0.2f;
constexpr float kStickThreshold = 0.75f;
/// Buttons that are closer than this along a way stand side by side.
constexpr float kAbreastUnits = 2;
/// How much worse than a unit ahead a unit to the side makes a neighbour.
constexpr float kSidewaysWeight = 1.5f;

bool LiesInHiddenSection(const Object& object) {
  for (const Object* at = &object; at; at = at->parent()) {
    const SectionController* section = at->Get<SectionController>();
    if (section && !section->IsVisible()) return true;
  }
  return false;
}

}  // namespace

bool LiesIn(const Object& object, const Object& ancestor) {
  return &object == &ancestor || (object.parent() && LiesIn(*object.parent(), ancestor));
}

// What Move needs to know of one way, with y pointing up. The methods are virtual, so a call
// through askHandler still reaches an override.
struct ButtonController::Direction {
  Vec2 way;
  bool (GenericButton::*askHandler)();
  ButtonList GenericButton::*list;
};

Handle<ButtonController> ButtonController::InCharge() {
  if (UIEvents::visibleDialogCount > 0 || Canvas::IsModalUp()) return nullptr;
  ButtonController* nearest = nullptr;
  for (ButtonController* group : FindAll<ButtonController>()) {
    if (!group->WantsKeys()) continue;
    // The smaller z is nearer. With <=, the later of two groups at the same depth wins.
    if (!nearest || group->object().position().z <= nearest->object().position().z) nearest = group;
  }
  return nearest;
}

bool ButtonController::WantsKeys() const {
  if (!enabled() || LiesInHiddenSection(object())) return false;
  if (GenericDialogController::isDialogVisible) {
    const GenericDialogController* dialog = GenericDialogController::currentlyVisibleDialog;
    if (!dialog) return false;
    const bool reportsToDialog = activeButton && activeButton->mButtonHandler.get() == dialog;
    if (!reportsToDialog && !LiesIn(object(), dialog->object())) return false;
  }
  // A group with nothing to focus must not win in InCharge, or it would keep the keys from one
  // farther away that has something.
  return hasFocusedButton() || std::ranges::any_of(listOfButtons, [](const GenericButton* button) {
           return button && button->canTakeFocus();
         });
}

void ButtonController::OnBegin() {
  Collect(object());
  if (!activeButton && !listOfButtons.empty()) SetActiveButton(listOfButtons.front());
}

void ButtonController::AddButtons(const Object& container) {
  Collect(container);
  if (!activeButton && !listOfButtons.empty()) activeButton = listOfButtons.front();
}

void ButtonController::Collect(const Object& container) {
  for (const Object* child : container.children()) {
    if (GenericButton* button = child->Get<GenericButton>()) listOfButtons.push_back(button);
    // A child with a controller of its own is still taken in if it is a button itself; only what
    // lies below it is left out.
    if (tabByPosition && !child->Get<ButtonController>()) Collect(*child);
  }
}

void ButtonController::SetActiveButton(GenericButton* button) {
  if (isTouchDetected || core::Util::IsTouchDetected()) return;
  HideFocus();
  Log("SetActiveButton {}", button ? button->name() : "");
  activeButton = button;
  if (button) button->Highlight();
  showsFocus_ = hasFocusedButton();
}

void ButtonController::UnhighlightAll() {
  for (GenericButton* button : listOfButtons) {
    if (button && button->canTakeFocus()) button->Unhighlight();
  }
}

// With the flag set, this lights the button it finds but does not put out the old one, which Move
// has done by then. If it finds none, activeButton stays as it was.
Handle<GenericButton> ButtonController::FindActive(const ButtonList& list, bool shouldSetAsActive) {
  for (GenericButton* button : list) {
    if (!button || !button->canTakeFocus()) continue;
    if (shouldSetAsActive) {
      activeButton = button;
      button->Highlight();
      showsFocus_ = true;
    }
    return button;
  }
  return nullptr;
}

void ButtonController::ShowFocus() {
  SetActiveButton(hasFocusedButton() ? activeButton : FindActive(listOfButtons, false));
}

void ButtonController::HideFocus() {
  UnhighlightAll();
  // UnhighlightAll passes over buttons that cannot take the focus, so an active one that was
  // disabled while lit, or is not in the list, needs its own call.
  if (activeButton) activeButton->Unhighlight();
  showsFocus_ = false;
}

void ButtonController::OnFrame() {
  const bool wasTouchDetected = std::exchange(isTouchDetected, core::Util::IsTouchDetected());
  // Comes before the test for being in charge, so that a group that gets the keys later also waits
  // for a move.
  if (wasTouchDetected && !isTouchDetected) {
    HideFocus();
    waitsForMove_ = true;
  }
  if (isTouchDetected || InCharge() != this) {
    // Without this, a group that has lost the keys would stay lit beside the new one.
    if (showsFocus_) HideFocus();
    return;
  }
  if (!showsFocus_ && !waitsForMove_) ShowFocus();
  ReadKeys();
}

void ButtonController::ReadKeys() {
  static constexpr Direction left{
      {-1, 0}, &GenericButton::HandleTabbingLeft, &GenericButton::tabbingLeft};
  static constexpr Direction right{
      {1, 0}, &GenericButton::HandleTabbingRight, &GenericButton::tabbingRight};
  static constexpr Direction up{{0, 1}, &GenericButton::HandleTabbingUp, &GenericButton::tabbingUp};
  static constexpr Direction down{
      {0, -1}, &GenericButton::HandleTabbingDown, &GenericButton::tabbingDown};

  float h = Input::Axis("Horizontal");
  float v = Input::Axis("Vertical");
  const double sinceMove = Time::sinceSceneLoad() - lastJoystickMoveTime;
  if (hTextMesh) hTextMesh->text = fmt::format("H={} V={} DT={}", h, v, sinceMove);
  // A product above 0 means that the axis still points the same way. Held at 0.9, it is ignored
  // until 0.2 s after the last move; a swing to -0.9 makes the product negative and counts at
  // once. The early return holds back the select key too.
  const bool isStillHeld = h * previousXAxisValue > 0 || v * previousYAxisValue > 0;
  if (isStillHeld && sinceMove < kRepeatSeconds) return;

  // Only the stronger axis counts: 0.8 to the right and 0.76 up is a plain move to the right,
  // though both exceed the threshold.
  if (std::abs(h) > std::abs(v)) v = 0;
  if (std::abs(h) < std::abs(v)) h = 0;
  previousXAxisValue = h;
  previousYAxisValue = v;

  if (Input::AnyPressed({Key::Left, Key::Up}) || v > kStickThreshold || h < -kStickThreshold) {
    Log("ButtonController  Left arrow");
    Input::Pressed(Key::Up) || v > 0 ? Move(up, left) : Move(left, up);
  } else if (Input::AnyPressed({Key::Right, Key::Down}) || v < -kStickThreshold ||
             h > kStickThreshold) {
    Log("ButtonController Right arrow");
    Input::Pressed(Key::Down) || v < 0 ? Move(down, right) : Move(right, down);
  }
  if (TakeSelectPress()) Select();
}

void ButtonController::Move(const Direction& direction, const Direction& fallback) {
  lastJoystickMoveTime = Time::sinceSceneLoad();
  waitsForMove_ = false;
  if (hasFocusedButton()) {
    GenericButton& from = *activeButton;
    from.Unhighlight();
    if (!(from.*direction.askHandler)()) {
      const ButtonList& given = from.*direction.list;
      const bool byPosition = tabByPosition && given.empty();
      // By position the list ends with the button itself, so at an edge the focus returns to it,
      // if it can still take it, and the fallback is not tried.
      if (!FindActive(byPosition ? Neighbours(from, direction.way) : given, true)) {
        FindActive(from.*fallback.list, true);
      }
    }
  } else {
    ShowFocus();
  }
  core::PlaySound(&core::SoundFxManager::joystickNavSound);
  Log("Active button is now {}", activeButton ? activeButton->name() : "");
}

void ButtonController::Select() {
  Log("ButtonController button click");
  lastJoystickMoveTime = Time::sinceSceneLoad();
  if (hasFocusedButton()) {
    activeButton->HandleKeyDownFromNonTouch();
  } else {
    Log("ButtonController click detected but there's no active button");
    ShowFocus();
  }
}

ButtonList ButtonController::Neighbours(GenericButton& from, Vec2 way) const {
  const auto offsetOf = [&](const GenericButton* button) {
    return Vec2(button->object().position() - from.object().position());
  };
  ButtonList neighbours;
  for (GenericButton* button : listOfButtons) {
    // The dot product is the distance ahead. Buttons behind, and the button itself at distance 0,
    // drop out here.
    if (!button || dot(offsetOf(button), way) < kAbreastUnits) continue;
    // To the side of a fixed button lie the pages that are out of view.
    if (way.x != 0 && button->mContainerPlane != from.mContainerPlane) continue;
    neighbours.push_back(button);
  }
  std::ranges::stable_sort(neighbours, {}, [&](const GenericButton* button) {
    const Vec2 offset = offsetOf(button);
    // Swapping x and y of a way along an axis gives the direction across it. Going right, a button
    // 4 ahead costs 4, while one 3 ahead and 1 up costs 3 + 1.5 = 4.5, so the straight one comes
    // first. Equal costs keep the order of listOfButtons.
    return dot(offset, way) + kSidewaysWeight * std::abs(dot(offset, Vec2(way.y, way.x)));
  });
  neighbours.push_back(&from);
  return neighbours;
}

void ButtonController::HandleButtonClick(GenericButton& button) {
  Log("ButtonController HandleButtonClick {}", button.name());
}

void ButtonController::Describe(Schema<ButtonController>& schema) {
  schema.Base<Component>()
      .Field("listOfButtons", &ButtonController::listOfButtons)
      .Field("activeButton", &ButtonController::activeButton)
      .Field("tabByPosition", &ButtonController::tabByPosition)
      .Field("hTextMesh", &ButtonController::hTextMesh);
}

}  // namespace game::ui
