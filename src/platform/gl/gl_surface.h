// GlSurface: something to paint on, with its OpenGL ES context. There is one at a time.
#pragma once

#include <memory>
#include <string>

#include "engine/render/frame/painter.h"

struct SDL_Window;

namespace game::platform {

class GlxAreaCopy;

class GlSurface {
 public:
  enum class Mode { Offscreen, Windowed, Fullscreen };

  /// An offscreen surface needs no display and keeps its size. Throws std::runtime_error, with one
  /// line for the player, when there is no display or no OpenGL ES 3.
  GlSurface(Mode mode, int width, int height, const std::string& title = "");
  ~GlSurface();

  Painter& painter() { return *painter_; }
  SDL_Window* window() const { return window_.get(); }

  /// Paints the scene, unless it looks as it did, and shows it in the window: where the driver
  /// can, only the areas that the painter drew are sent. Says whether it painted.
  bool Present();
  /// The window has lost its picture or changed its size: the next frame is drawn whole, at the
  /// window's size then.
  void Invalidate();

  /// Whether the driver has lost the context, as a reset of the graphics card makes it: if so, it
  /// is renewed. Where the driver cannot tell, it is never lost.
  bool RenewIfLost();
  /// A new context in place of this one, with everything in it made again as it is drawn, and a
  /// painter that draws the whole window next.
  void Renew();

 private:
  struct Video {
    explicit Video(Mode mode);
    ~Video();
  };

  void StartDrawing();

  Mode mode_;
  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::unique_ptr<GraphicsDevice> device_;
  std::unique_ptr<Painter> painter_;
  /// Null where the driver cannot, and every frame is swapped in whole.
  std::unique_ptr<GlxAreaCopy> areaCopy_;
  /// The window may have another size than when the GL last measured it.
  bool isUnmeasured_ = true;
  /// Null where the driver cannot tell.
  unsigned (*resetStatus_)() = nullptr;
};

}  // namespace game::platform
