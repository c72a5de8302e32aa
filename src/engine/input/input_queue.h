// The way in for input. The window and the test harness push events here as they happen, and each
// frame takes as many, in order, as game code that polls `Input` can tell apart.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/input/input.h"

namespace game::inline engine {

inline constexpr int kKeyCount = static_cast<int>(Key::PadDown) + 1;

/// The key that has this name in `Key`; letters may be of either case.
std::optional<Key> KeyNamed(std::string_view name);

struct KeyEvent {
  Key key;
  bool isDown;
};

struct TextEvent {
  std::string text;  ///< UTF-8.
};

struct StickEvent {
  Vec2 deflection;  ///< From -1 to 1, rightwards and upwards.
};

/// The mouse or a finger.
struct PointerEvent {
  enum Kind { Press, Move, Release };
  static constexpr int kMouse = -1;

  Kind kind;
  Vec2 pixel;  ///< From the window's top left.
  int finger = kMouse;
};

/// The mouse wheel, or a touchpad's scrolling.
struct WheelEvent {
  float notches;  ///< Above 0 away from the player; a touchpad gives fractions.
};

/// Lets go of everything, as when the window loses the focus and will hear of no release.
struct ReleaseAllEvent {};

using InputEvent =
    std::variant<KeyEvent, TextEvent, StickEvent, PointerEvent, WheelEvent, ReleaseAllEvent>;

class InputQueue {
 public:
  static void Push(InputEvent event);
  /// Whether anything but movement is waiting for a frame.
  static bool isUrgent();
  /// Brings `Input` up to date at the start of a frame.
  static void Deliver();
};

/// Between window pixels, which count from the top left, and screen points.
Vec2 WindowToScreen(Vec2 pixel);
Vec2 ScreenToWindow(Vec2 screenPoint);

}  // namespace game::inline engine
