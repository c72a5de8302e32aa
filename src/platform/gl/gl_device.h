// The graphics device for OpenGL ES 3.
#pragma once

#include <memory>

#include "engine/render/frame/graphics_device.h"

namespace game::platform {

/// When scenes with solid meshes are multisampled. It more than doubles the time that a software
/// renderer takes, so that goes without.
enum class EdgeSmoothing { OnHardware, Always };

/// Draws on a framebuffer of its own, which keeps the last frame, and copies each frame to the
/// default framebuffer, of `Screen::windowSize()`, with black bars around the screen. A context has
/// to be current for as long as the device lives.
std::unique_ptr<GraphicsDevice> MakeGlDevice(EdgeSmoothing smoothing = EdgeSmoothing::OnHardware);

}  // namespace game::platform
