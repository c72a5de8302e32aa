// What `Input` reads: the state of every device in one frame, and how events change it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_queue.h"

namespace game::inline engine {

struct InputState {
  /// A key, or the pointer's button.
  struct Button {
    bool isHeld = false;
    bool changed = false;  ///< In this frame.
    double pressTime = 0;  ///< Real time.

    bool pressed() const { return changed && isHeld; }
    bool released() const { return changed && !isHeld; }
    void Set(bool held);
  };

  static InputState& Current();

  /// Forgets what lasts for one frame only.
  void BeginFrame();

  /// Each returns false, and changes nothing, when the event would hide something that this frame
  /// has already taken. It then has to wait for the next.
  bool Take(const KeyEvent& event);
  bool Take(const TextEvent& event);
  bool Take(const StickEvent& event);
  bool Take(const PointerEvent& event);
  bool Take(const WheelEvent& event);
  bool Take(const ReleaseAllEvent& event);

  Button& operator[](Key key) { return keys[static_cast<int>(key)]; }

  std::array<Button, kKeyCount> keys;
  std::string typedText;
  Vec2 stick;
  Vec2 pointer;
  Button pointerButton;
  float wheel = 0;  ///< Notches in this frame.
  std::vector<Touch> touches;
  bool multiTouch = true;

 private:
  struct Tap {
    double time;
    Vec2 position;
    int count;
  };

  void BeginTouch(int finger, Vec2 position);
  void MoveTouch(Touch& touch, Vec2 position);
  void EndTouch(Touch& touch, TouchPhase phase);
  bool AnyKeyPressed() const;

  std::optional<int> pointerFinger_;
  std::optional<Tap> lastTap_;
  bool touchBeganOrEnded_ = false;
};

}  // namespace game::inline engine
