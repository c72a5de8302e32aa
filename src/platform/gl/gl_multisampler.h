// GlMultisampler: smooths the edges of meshes by drawing a frame with several samples to the pixel.
#pragma once

#include "engine/base/math.h"
#include "platform/gl/gl_object.h"

namespace game::platform {

class GlMultisampler {
 public:
  /// Sends the drawing that follows to its own buffers.
  void Begin(glm::ivec2 size);
  /// Copies what was drawn to the default framebuffer, and goes back to that.
  void End();

 private:
  void Resize(glm::ivec2 size);

  glm::ivec2 size_;
  GlFramebuffer samples_;
  GlRenderbuffer sampleColor_;
  GlRenderbuffer sampleDepth_;
  /// Samples resolve only into their own format, which the window's need not be.
  GlFramebuffer resolved_;
  GlRenderbuffer resolvedColor_;
};

}  // namespace game::platform
