// Drawing for benchmarks: an offscreen surface the size of the default window.
#pragma once

#include <GLES3/gl3.h>

#include "platform/gl/gl_surface.h"

namespace game::bench {

class Offscreen : public platform::GlSurface {
 public:
  Offscreen() : GlSurface(Mode::Offscreen, 1280, 800) {}

  /// Draws the scene, changed or not, and waits until the pixels are there.
  void DrawFully() {
    painter().Invalidate();
    painter().Paint();
    glFinish();
  }

  /// Draws what has changed of the scene, if anything, and waits until the pixels are there.
  bool DrawChanges() {
    const bool drew = painter().Paint();
    glFinish();
    return drew;
  }
};

}  // namespace game::bench
