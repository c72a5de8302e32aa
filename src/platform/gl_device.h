// The graphics device for OpenGL ES 3.
#pragma once

#include <memory>

#include "engine/render/graphics_device.h"

namespace game::platform {

/// Draws to the default framebuffer, of `Screen::windowSize()`, with black bars around the screen.
/// A context with a 24-bit depth buffer has to be current for as long as the device lives.
std::unique_ptr<GraphicsDevice> MakeGlDevice();

}  // namespace game::platform
