/*
 * Answers the game's questions from the one InputState that InputQueue::Deliver brings up to date
 * at the start of a frame. Buttons, pointer and touches are read from it directly, while an axis
 * is worked out from the held keys and the stick.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/input/input_state.h"
#include "engine/scene/time.h"

namespace game::inline engine {
namespace {

// A smaller deflection counts as none. The rest is not rescaled, so the value jumps from 0 to
// 0.35.
constexpr float kStickDeadZone = 0.35f;
/// Menus repeat a move while an axis stays fully pushed. A key eases off before the first repeat,
/// so it makes one move however long a slow hand rests on it.
constexpr double kKeyPushSeconds = 0.1;
constexpr float kRestingKeyDeflection = 0.5f;

InputState& State() { return InputState::Current(); }

// A key pressed at 2.0 seconds gives 1 at 2.05 and 0.5 at 2.25.
float Deflection(Key key) {
  const InputState::Button& button = State()[key];
  if (!button.isHeld) return 0;
  return Time::realNow() - button.pressTime < kKeyPushSeconds ? 1 : kRestingKeyDeflection;
}

float AxisValue(float stick, float keys) {
  // Keys go before the stick. Two keys of one direction can add up to 2, hence the clamp; opposite
  // keys that cancel out leave the stick to decide.
  if (keys != 0) return std::clamp(keys, -1.0f, 1.0f);
  return std::abs(stick) < kStickDeadZone ? 0 : stick;
}

}  // namespace

bool Input::Pressed(Key key) { return State()[key].pressed(); }
bool Input::Released(Key key) { return State()[key].released(); }
bool Input::Held(Key key) { return State()[key].isHeld; }
bool Input::AnyPressed(std::initializer_list<Key> keys) {
  return std::ranges::any_of(keys, Pressed);
}

float Input::Axis(std::string_view name) {
  if (name == "Horizontal") {
    return AxisValue(State().stick.x, Deflection(Key::Right) + Deflection(Key::PadRight) -
                                          Deflection(Key::Left) - Deflection(Key::PadLeft));
  }
  if (name == "Vertical") {
    return AxisValue(State().stick.y, Deflection(Key::Up) + Deflection(Key::PadUp) -
                                          Deflection(Key::Down) - Deflection(Key::PadDown));
  }
  LogError("There is no input axis \"{}\"", name);
  return 0;
}

bool Input::ButtonPressed(std::string_view name) {
  if (name == "Fire1") return SelectPressed();
  if (name == "BButton") return Pressed(Key::Pad1);
  LogError("There is no input button \"{}\"", name);
  return false;
}

// The text is cleared when the next frame begins, so copy what has to last.
const std::string& Input::typedText() { return State().typedText; }

Vec2 Input::pointer() { return State().pointer; }
bool Input::PointerPressed() { return State().pointerButton.pressed(); }
bool Input::PointerReleased() { return State().pointerButton.released(); }
bool Input::PointerHeld() { return State().pointerButton.isHeld; }
float Input::wheel() { return State().wheel; }

// The span looks into a list that changes when the next frame is delivered; do not keep it.
std::span<const Touch> Input::touches() { return State().touches; }
// Asked only when a touch begins, so fingers already down stay.
void Input::SetMultiTouch(bool enabled) { State().multiTouch = enabled; }

}  // namespace game::inline engine
