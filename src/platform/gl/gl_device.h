// The graphics device for OpenGL ES 3.
#pragma once

#include <memory>

#include "engine/render/frame/graphics_device.h"

namespace game::platform {

/// When scenes with solid meshes are multisampled. It more than doubles the time that a software
/// renderer takes, so that goes without.
enum class EdgeSmoothing { OnHardware, Always };

/// Whether the default framebuffer holds the last frame when the next begins. The only buffer of an
/// offscreen surface does; a window's back buffer does if it has been asked to and has agreed, or
/// if it is shown without being swapped.
enum class WindowPixels { Kept, Lost };

/// Whether the current context's GL draws on the processor: there a whole frame is costly.
bool IsSoftwareRenderer();

/// Draws to the default framebuffer, of `Screen::windowSize()`, with black bars around the screen.
/// A context with a 24-bit depth buffer has to be current for as long as the device lives.
std::unique_ptr<GraphicsDevice> MakeGlDevice(EdgeSmoothing smoothing = EdgeSmoothing::OnHardware,
                                             WindowPixels window = WindowPixels::Kept);

}  // namespace game::platform
