// Window: the game's window on the desktop, and the pace of its frames.
//
// It keeps `Screen` up to date and feeds the input queue, so the engine has to outlive it. Closing
// it, SIGINT and SIGTERM all ask the application to quit.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "platform/gl/gl_surface.h"

union SDL_Event;

namespace game::platform {

class Window {
 public:
  struct Options {
    std::string title;
    bool fullscreen = false;
    std::function<void(bool hasFocus)> onFocus;
  };

  /// Throws std::runtime_error when there is no display or no OpenGL ES 3.
  explicit Window(Options options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Sleeps until the next frame is due, and returns the real seconds that it covers. A press or a
  /// release cuts the sleep short. While the window is minimised no frame is due and time stands.
  double AwaitFrame();
  /// Shows the scene, unless the window shows that picture already.
  void Present();
  /// Draws the scene without showing it, and returns the picture.
  Image Capture() { return surface_.painter().Capture(); }

  long framesPresented() const { return framesPresented_; }

 private:
  using Clock = std::chrono::steady_clock;
  struct XConnection;

  /// Handles the events that have come, waiting for the first until `deadline` at most.
  void HandleEvents(Clock::time_point deadline);
  void HandleWindowEvent(const SDL_Event& event);
  void Measure();

  Options options_;
  GlSurface surface_;
  /// What the events come through under X; null under another video driver.
  std::unique_ptr<XConnection> x_;
  Vec2 pixelsPerPoint_{1};
  bool isMinimised_ = false;
  long framesPresented_ = 0;
  Clock::time_point lastFrame_ = Clock::now();
  /// When the last frame should have begun. Counting from here keeps late wake-ups from adding up.
  Clock::time_point lastDue_ = lastFrame_;
};

}  // namespace game::platform
