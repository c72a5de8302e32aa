// GraphicsDevice: turns draw lists into pixels. The platform provides one.
#pragma once

#include "engine/render/image.h"

namespace game::inline engine {

struct DrawList;

class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  /// Draws the list's areas of the window, with one draw call for each batch in each, and keeps
  /// the rest. It draws the whole window when it has nothing to keep, and then says so: the result
  /// is whether it drew only the areas.
  virtual bool Draw(const DrawList& list) = 0;
  /// What was drawn last, as long as it has not been presented.
  virtual Image ReadPixels() = 0;
  /// Frees the textures and meshes that have not been on the screen since the last call.
  virtual void ReleaseUnused() = 0;
};

}  // namespace game::inline engine
