// Harness: the real scenes, components and input path, with no window, no sound and a simulated
// clock, on which a frame lasts 1 / the frame-rate target. The same seed and calls give the same
// results. The tests and the driver both play the game through it.
//
// Pixels count from the window's top left, as in a screenshot. A path is an active object's name
// or path. Whatever cannot be done throws.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "app/log_record.h"
#include "engine/base/math.h"
#include "engine/input/input_queue.h"
#include "engine/render/image.h"
#include "engine/scene/component.h"

namespace game::platform {
class GlSurface;
}

namespace game::app {

class HarnessError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Harness {
 public:
  /// Starts the engine without a scene.
  explicit Harness(GameOptions options = {});
  ~Harness();

  /// Ends the run as the game does. Only `Restart` and the records may be used afterwards.
  void Quit();
  /// Quits, and starts again without a scene, as a new process would, from `gameOptions`.
  void Restart();
  GameOptions gameOptions;

  /// Changes to a scene, the application's first for an empty name, without running a frame.
  void Open(std::string_view scene);
  /// Opens a scene and runs its first frame.
  void Load(std::string_view scene);

  // Time. No frame runs once the application has asked to quit.

  void Frames(int count);
  void Wait(double seconds);
  /// Runs frames until the condition holds, for two simulated minutes at most.
  void Until(const std::function<bool()>& condition, std::string_view what = "the condition");
  /// Runs frames until the scene has had its first.
  void UntilScene(std::string_view scene);

  // Input. Each runs the frames in which the game sees it.

  void Tap(Vec2 pixel);
  void Press(std::string_view path) { Tap(Where(path)); }
  void Drag(Vec2 from, Vec2 to, double seconds);
  /// Two fingers side by side, whose distance goes from one number of pixels to the other.
  void Pinch(Vec2 center, float from, float to, double seconds);
  /// Turns the mouse wheel with the pointer there: above 0 away from the player.
  void Wheel(Vec2 pixel, float notches);
  void PressKey(Key key);
  void Type(std::string_view text);
  /// The halves of the gestures above, a frame each.
  static void RequireInWindow(Vec2 pixel);
  void PointerDown(Vec2 pixel);
  void PointerMove(Vec2 pixel);
  void PointerUp(Vec2 pixel);
  void KeyDown(Key key);
  void KeyUp(Key key);
  void TiltStick(Vec2 deflection);

  // The window system. Each runs a frame, if there is a scene to see it.

  void Resize(int width, int height);
  void SetFocus(bool hasFocus);

  // Looking

  /// Each active object's path and components.
  std::vector<std::string> Tree() const;
  /// The centre of the object's collider, else of its renderer, else its position, as the topmost
  /// camera that sees its layer shows it.
  Vec2 Where(std::string_view path) const;
  Vec2 Where(const Object& object) const;
  /// What the first text on the object, or on an active one below it, shows.
  std::string TextOf(std::string_view path) const;
  /// Only these two draw, and need OpenGL.
  Image Capture();
  void Shot(const std::filesystem::path& pngFile);

  // Records, which outlast a restart

  const LogRecord& log() const { return log_; }
  int errorCount() const { return log_.lines(LogLevel::Error).size(); }
  /// The URLs that the game would have opened.
  const std::vector<std::string>& openedLinks() const { return openedLinks_; }

 private:
  /// Runs one frame and returns its seconds.
  double Step();
  /// Queues an event and runs one frame.
  void Feed(InputEvent event);
  /// Calls `move` before each frame of so many seconds, with the fraction done by that frame's end.
  void Sweep(double seconds, const std::function<void(float)>& move);

  LogRecord log_;
  std::vector<std::string> openedLinks_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<platform::GlSurface> surface_;
};

}  // namespace game::app
