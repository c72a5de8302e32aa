/*
 * Translates SDL's events into the engine's and pushes them onto InputQueue. QueueInput picks a
 * helper by the type of event, and the helper drops what should not count, such as a mouse event
 * made from a touch. Pointer positions leave here in window pixels, whether they came from a mouse
 * or a finger. Opened gamepads are not stored here: SDL keeps them, and they are found again by
 * instance id.
 */
#include "platform/sdl_input.h"

#include <SDL.h>

#include <utility>

#include "engine/base/log.h"
#include "engine/input/input_queue.h"
#include "engine/system/screen.h"

namespace game::platform {
namespace {

// Two codes may share a key, as the Escape and Back keys do. Letters are missing because
// QueueKeyboard works them out.
constexpr std::pair<int, Key> kKeyboardKeys[] = {
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_HOME, Key::Home},
    {SDLK_MENU, Key::Menu},
    {SDLK_APPLICATION, Key::Menu},
    {SDLK_SPACE, Key::Space},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_F1, Key::F1},
    {SDLK_F2, Key::F2},
};

constexpr std::pair<int, Key> kPadKeys[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::Pad0},
    {SDL_CONTROLLER_BUTTON_B, Key::Pad1},
    {SDL_CONTROLLER_BUTTON_START, Key::Menu},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
};

// A code that the table lacks queues nothing.
void QueueKey(std::span<const std::pair<int, Key>> table, int code, bool isDown) {
  for (const auto& [candidate, key] : table) {
    if (candidate == code) InputQueue::Push(KeyEvent{key, isDown});
  }
}

void QueueKeyboard(const SDL_KeyboardEvent& event) {
  const SDL_Keycode code = event.keysym.sym;
  const bool isDown = event.state == SDL_PRESSED;
  if (event.repeat) {
    // Only erasing repeats, as typing does.
    if (code != SDLK_BACKSPACE) return;
    // A repeat arrives as another press, so a release goes first: holding Backspace queues
    // release, press, release, press.
    InputQueue::Push(KeyEvent{Key::Backspace, false});
  }
  // SDL's letter codes are consecutive, so this relies on Key starting with the letters in order:
  // SDLK_d becomes the key of value 3.
  if (code >= SDLK_a && code <= SDLK_z) {
    InputQueue::Push(KeyEvent{static_cast<Key>(code - SDLK_a), isDown});
  } else {
    QueueKey(kKeyboardKeys, code, isDown);
  }
}

void QueueFinger(PointerEvent::Kind kind, const SDL_TouchFingerEvent& event) {
  // A touchpad reports fingers too, but those move the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives a finger's place as a share of the window: 0.5 across a window 1280 wide is pixel
  // 640. The mask keeps the low 31 bits of the 64-bit id, so it fits an int and is never negative.
  InputQueue::Push(PointerEvent{kind, Vec2(event.x, event.y) * Screen::windowSize(),
                                static_cast<int>(event.fingerId & SDL_MAX_SINT32)});
}

void QueueWheel(const SDL_MouseWheelEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID || event.preciseY == 0) return;
  // As the system reports it: where the player has chosen natural scrolling, SDL says it has been
  // flipped, and the content is to go the way that the fingers do.
  InputQueue::Push(WheelEvent{event.preciseY});
}

// An event tells of one axis only, so both are read to queue the stick's whole position. SDL's y
// grows downwards and is negated to make up positive.
void QueueStick(SDL_JoystickID id) {
  SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
  const Vec2 raw(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                 -SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
  // An axis runs from -32768 to 32767, so the far end divided by 32767 is just past -1, hence the
  // clamp.
  InputQueue::Push(StickEvent{glm::clamp(raw / float{SDL_JOYSTICK_AXIS_MAX}, -1.0f, 1.0f)});
}

void RemovePad(SDL_JoystickID id) {
  SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
  // A pad that is gone sends no more releases, so the stick is centred and the pad's keys are let
  // go here, lest they seem held.
  InputQueue::Push(StickEvent{});
  for (const auto& [button, key] : kPadKeys) InputQueue::Push(KeyEvent{key, false});
}

}  // namespace

void StartInputDevices() {
  // The engine makes the first finger the pointer itself, so SDL must not pass one for the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    LogWarning("Gamepads will not work: {}", SDL_GetError());
  }
  SDL_StartTextInput();
}

void QueueInput(const SDL_Event& event, Vec2 pixelsPerPoint) {
  // Mouse positions come in points: at 2 pixels per point, (100, 50) becomes (200, 100).
  const auto queueMouse = [pixelsPerPoint](PointerEvent::Kind kind, const auto& mouse) {
    if (mouse.which == SDL_TOUCH_MOUSEID) return;
    InputQueue::Push(PointerEvent{kind, Vec2(mouse.x, mouse.y) * pixelsPerPoint});
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return queueMouse(PointerEvent::Move, event.motion);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return queueMouse(
          event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Press : PointerEvent::Release,
          event.button);
    case SDL_MOUSEWHEEL:
      return QueueWheel(event.wheel);
    case SDL_FINGERDOWN:
      return QueueFinger(PointerEvent::Press, event.tfinger);
    case SDL_FINGERMOTION:
      return QueueFinger(PointerEvent::Move, event.tfinger);
    case SDL_FINGERUP:
      return QueueFinger(PointerEvent::Release, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return QueueKeyboard(event.key);
    case SDL_TEXTINPUT:
      return InputQueue::Push(TextEvent{event.text.text});
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return QueueKey(kPadKeys, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
    case SDL_CONTROLLERAXISMOTION:
      return QueueStick(event.caxis.which);
    // Here `which` is a device index, whereas on removal it is the instance id.
    case SDL_CONTROLLERDEVICEADDED:
      if (!SDL_GameControllerOpen(event.cdevice.which)) {
        LogWarning("Cannot use a gamepad: {}", SDL_GetError());
      }
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      return RemovePad(event.cdevice.which);
  }
}

}  // namespace game::platform
