// BlindPainter: does all of the drawing that is the engine's, and none that needs OpenGL.
#pragma once

#include "engine/render/frame/painter.h"

namespace game {

class BlindPainter : private GraphicsDevice {
 public:
  void Paint() { painter_.Paint(); }

 private:
  bool Draw(const DrawList&) override { return true; }
  Image ReadPixels() override { return {}; }
  void ReleaseUnused() override {}

  Painter painter_{*this};
};

}  // namespace game
