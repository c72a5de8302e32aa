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

  /// Paints the scene, unless it looks as it did, and shows it in the window. Says whether it
  /// painted.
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

  /// How a frame reaches the window, chosen from what the GL is and offers, unless the environment
  /// names a way: MAHJONG_PRESENTATION=copy or swap.
  enum class Showing {
    /// Nowhere: the one buffer keeps each frame.
    Offscreen,
    /// Its areas are copied to the window, where the cost is in sending the whole window to the X
    /// server, under a software GL. The back buffer keeps each frame.
    AreaCopy,
    /// Swapped, from a back buffer that was asked to keep its pixels through swaps and agreed.
    KeptSwap,
    /// Swapped whole, from the device's own framebuffer, which keeps each frame.
    DeviceFrame,
  };

  void StartDrawing();
  /// Whether what the device draws on holds the frame that it drew last, at the window's size: if
  /// not, the next frame is drawn whole. The painter asks before each frame that it draws.
  bool HoldsLastFrame();

  Mode mode_;
  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::unique_ptr<GraphicsDevice> device_;
  std::unique_ptr<Painter> painter_;
  Showing showing_ = Showing::Offscreen;
  /// Only where areas are copied.
  std::unique_ptr<GlxAreaCopy> areaCopy_;
  /// Where a swap keeps the pixels: the back buffer's age, where EGL tells it, and else the
  /// window's size when the last frame was drawn.
  bool knowsBufferAge_ = false;
  glm::ivec2 keptSize_{0};
  /// Null where the driver cannot tell.
  unsigned (*resetStatus_)() = nullptr;
};

}  // namespace game::platform
