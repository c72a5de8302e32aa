// GlCanvas: the framebuffer that the device draws each frame on. It outlives the frame, so that the
// next may draw again only what has changed, and it may hold several samples to the pixel, which
// smooths the edges of meshes.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "platform/gl/gl_object.h"

namespace game::platform {

class GlCanvas {
 public:
  /// Whether it holds the last frame, drawn at that size and in that way, for the next to keep.
  bool Keeps(glm::ivec2 size, bool multisampled) const;
  /// Sends the drawing that follows to its own buffers, which have a 24-bit depth buffer.
  void Begin(glm::ivec2 size, bool multisampled);
  /// Takes what was drawn in the areas into the frame, copies the whole frame to the default
  /// framebuffer, and goes back to that. A window's buffers need not keep anything between frames.
  void End(const std::vector<Rect>& areas);
  /// Makes the finished frame the one that pixels are read from.
  void BindForReading() const;

 private:
  struct Buffers {
    GlFramebuffer framebuffer;
    GlRenderbuffer color;
    GlRenderbuffer depth;
    glm::ivec2 size{0};

    void Resize(glm::ivec2 size, int samples);
  };

  Buffers frame_;
  /// Made only when first used. Samples resolve only into their own format, which the window's
  /// need not be, so they go through the frame.
  Buffers samples_;
  bool isMultisampled_ = false;
  bool isKept_ = false;
};

}  // namespace game::platform
