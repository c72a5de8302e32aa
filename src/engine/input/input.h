// What the player is doing in this frame: pointer, touches, keys and gamepads.
//
// A press and its release never fall in one frame and none is lost: events wait their turn. The
// held mouse button is also one touch, and the first touch is also the pointer.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace game::inline engine {

// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Left, Right, Up, Down, Return, KeypadEnter, Escape, Home, Menu, Space, Backspace, F1, F2,
  Pad0, Pad1, PadLeft, PadRight, PadUp, PadDown,
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  ///< A screen point.
  Vec2 delta;     ///< Pixels moved in this frame.
  int tapCount = 1;
};

class Input {
 public:
  /// Whether the key went down in this frame, came up in it, or is down.
  static bool Pressed(Key key);
  static bool Released(Key key);
  static bool Held(Key key);
  static bool AnyPressed(std::initializer_list<Key> keys);

  /// Return, keypad Enter or gamepad button 0 went down.
  static bool SelectPressed() { return AnyPressed({Key::Return, Key::KeypadEnter, Key::Pad0}); }
  /// Escape or gamepad button 1 went down.
  static bool BackPressed() { return AnyPressed({Key::Escape, Key::Pad1}); }
  /// Home or Menu went down.
  static bool MenuPressed() { return AnyPressed({Key::Home, Key::Menu}); }

  /// "Horizontal" or "Vertical", from -1 to 1: a stick, the direction pad or the arrow keys.
  static float Axis(std::string_view name);
  /// Whether a named button, such as "Fire1" or "BButton", went down.
  static bool ButtonPressed(std::string_view name);
  /// The UTF-8 text typed in this frame.
  static const std::string& typedText();

  /// A screen point.
  static Vec2 pointer();
  static bool PointerPressed();
  static bool PointerReleased();
  static bool PointerHeld();
  /// The notches that the mouse wheel turned in this frame: above 0 away from the player, or
  /// towards the player with natural scrolling, as the system reports them.
  static float wheel();

  /// Includes the touches that ended in this frame.
  static std::span<const Touch> touches();
  /// While off, a second finger is ignored.
  static void SetMultiTouch(bool enabled);
};

}  // namespace game::inline engine
