// GlCanvas: where the device draws each frame, which the next frame keeps but where it has changed.
//
// That is the window itself if it keeps its pixels from one frame to the next. Otherwise it is a
// framebuffer of the canvas's own, which is copied whole to the window. Meshes with smoothed edges
// are drawn with several samples to the pixel, in buffers of their own.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "platform/gl/gl_device.h"
#include "platform/gl/gl_object.h"

namespace game::platform {

class GlCanvas {
 public:
  explicit GlCanvas(WindowPixels window) : windowKeepsPixels_(window == WindowPixels::Kept) {}

  /// Whether it holds the last frame, drawn at that size and in that way, for the next to keep.
  bool Keeps(glm::ivec2 size, bool multisampled) const;
  /// Sends the drawing that follows to the canvas, which has a 24-bit depth buffer.
  void Begin(glm::ivec2 size, bool multisampled);
  /// Takes what was drawn in the areas to the default framebuffer, and goes back to that.
  void End(const std::vector<Rect>& areas);
  /// Makes the finished frame the one that pixels are read from.
  void BindForReading() const;

 private:
  struct Buffers {
    GlFramebuffer framebuffer;
    GlRenderbuffer color;
    GlRenderbuffer depth;
    glm::ivec2 size{0};

    void Resize(glm::ivec2 size, int samples, bool hasDepth);
  };

  bool drawsOnWindow() const { return windowKeepsPixels_ && !isMultisampled_; }

  bool windowKeepsPixels_;
  glm::ivec2 size_{0};
  bool isMultisampled_ = false;
  bool isKept_ = false;
  /// Made only when first needed. Samples resolve only into their own format, which the window's
  /// need not be, so they go through the frame.
  Buffers frame_;
  Buffers samples_;
};

}  // namespace game::platform
