/*
 * Applies events to the state that one frame sees. Each Take returns true when the event is used
 * up, or false, with nothing changed, when it has to wait because this frame already shows
 * something it would hide. BeginFrame wipes the marks of the last frame, after which waiting
 * events can be taken.
 */
#include "engine/input/input_state.h"

#include <algorithm>

#include "engine/base/process_wide.h"
#include "engine/scene/time.h"
#include "engine/system/screen.h"

namespace game::inline engine {
namespace {

constexpr double kMultiTapSeconds = 0.4;
// On a screen 1000 high, a finger may stray 30 pixels and still tap.
constexpr float kTapRadiusInScreenHeights = 0.03f;

bool IsWithinTap(Vec2 offset) {
  return glm::length(offset) <= kTapRadiusInScreenHeights * Screen::size().y;
}

}  // namespace

void InputState::Button::Set(bool held) {
  // Setting the same state again is no change and keeps the first press time.
  if (held == isHeld) return;
  isHeld = held;
  changed = true;
  if (held) pressTime = Time::realNow();
}

InputState& InputState::Current() {
  static InputState& state = ProcessWide<InputState>();
  return state;
}

void InputState::BeginFrame() {
  for (Button& key : keys) key.changed = false;
  pointerButton.changed = false;
  typedText.clear();
  wheel = 0;
  touchBeganOrEnded_ = false;
  // Ended touches stay visible for the rest of their frame and go at the start of the next.
  std::erase_if(touches, [](const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
  });
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
}

bool InputState::Take(const KeyEvent& event) {
  Button& key = (*this)[event.key];
  // A repeated key-down of a held key is used up without effect.
  if (key.isHeld == event.isDown) return true;
  // A key that goes down and up at once shows the press now and the release in the next frame.
  if (key.changed) return false;
  // Menus act on one key a frame, and a text field has to know what came first.
  if (event.isDown && (AnyKeyPressed() || !typedText.empty())) return false;
  key.Set(event.isDown);
  return true;
}

bool InputState::Take(const TextEvent& event) {
  // Text typed after a Backspace must not land in the same frame, where their order would be lost.
  if ((*this)[Key::Backspace].pressed()) return false;
  typedText += event.text;
  return true;
}

bool InputState::Take(const StickEvent& event) {
  stick = event.deflection;
  return true;
}

bool InputState::Take(const PointerEvent& event) {
  // The frame of a press or a release shows the pointer where that happened.
  if (touchBeganOrEnded_) return false;

  const Vec2 position = WindowToScreen(event.pixel);
  const auto touch = std::ranges::find(touches, event.finger, &Touch::id);
  if (touch == touches.end()) {
    if (event.kind == PointerEvent::Press) {
      BeginTouch(event.finger, position);
    } else if (event.finger == PointerEvent::kMouse && touches.empty()) {
      pointer = position;
    }
    return true;
  }

  const bool ends = event.kind == PointerEvent::Release;
  // However quick a flick is, it is seen as a drag before it ends.
  if (ends && !IsWithinTap(touch->delta)) return false;
  // Moving comes first, because EndTouch lets go of the pointer and sets the final phase.
  MoveTouch(*touch, position);
  if (ends) EndTouch(*touch, TouchPhase::Ended);
  return true;
}

bool InputState::Take(const WheelEvent& event) {
  wheel += event.notches;
  return true;
}

bool InputState::Take(const ReleaseAllEvent&) {
  // Presses of this frame have to be seen before everything is let go.
  if (touchBeganOrEnded_ || AnyKeyPressed()) return false;
  for (Button& key : keys) key.Set(false);
  for (Touch& touch : touches) EndTouch(touch, TouchPhase::Cancelled);
  stick = {};
  return true;
}

void InputState::BeginTouch(int finger, Vec2 position) {
  Touch touch{.id = finger, .position = position};
  // Only a first touch drives the pointer and counts taps. Each tap is measured from the one
  // before: presses at 1.0, 1.3 and 1.6 seconds in one spot count 1, 2 and 3.
  if (touches.empty()) {
    if (lastTap_ && Time::realNow() - lastTap_->time <= kMultiTapSeconds &&
        IsWithinTap(position - lastTap_->position)) {
      touch.tapCount = lastTap_->count + 1;
    }
    lastTap_ = {Time::realNow(), position, touch.tapCount};
    pointerFinger_ = finger;
    pointer = position;
    pointerButton.Set(true);
  } else if (multiTouch) {
    // A second finger breaks the series of taps.
    lastTap_.reset();
  } else {
    return;
  }
  touches.push_back(touch);
  touchBeganOrEnded_ = true;
}

void InputState::MoveTouch(Touch& touch, Vec2 position) {
  if (position == touch.position) return;
  touch.phase = TouchPhase::Moved;
  // Adds up, since a frame can take several moves.
  touch.delta += position - touch.position;
  touch.position = position;
  if (touch.id == pointerFinger_) pointer = position;
}

void InputState::EndTouch(Touch& touch, TouchPhase phase) {
  touch.phase = phase;
  touchBeganOrEnded_ = true;
  // When the pointer's finger lifts, no other finger takes over; the next one to do so begins with
  // no touch left.
  if (touch.id != pointerFinger_) return;
  pointerFinger_.reset();
  pointerButton.Set(false);
}

bool InputState::AnyKeyPressed() const { return std::ranges::any_of(keys, &Button::pressed); }

}  // namespace game::inline engine
