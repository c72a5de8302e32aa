#include "platform/gl/gl_surface.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/gl/gl_device.h"

namespace game::platform {
namespace {

constexpr int kChannelBits = 8;
constexpr int kDepthBits = 24;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// SDL is told which kinds of display to try: left to itself it would fall back on drawing
/// offscreen, and the game would run unseen.
std::string DisplayDrivers() {
  if (const char* chosen = std::getenv("SDL_VIDEODRIVER")) return chosen;
  std::string drivers = "x11";
  if (std::getenv("WAYLAND_DISPLAY")) drivers += ",wayland";
  return drivers;
}

SDL_Window* MakeWindow(GlSurface::Mode mode, int width, int height, const std::string& title) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, kChannelBits);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
  if (mode != GlSurface::Mode::Offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (mode == GlSurface::Mode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                          height, flags);
}

/// Asks for the window to keep each frame through the swap, so that the next may draw only what
/// changes. A driver may refuse, and a context need not come from EGL.
WindowPixels KeepWindowPixels() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  const bool kept = display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
                    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
  return kept ? WindowPixels::Kept : WindowPixels::Lost;
}

}  // namespace

GlSurface::Video::Video(Mode mode) {
  const bool isOffscreen = mode == Mode::Offscreen;
  const std::string drivers = isOffscreen ? "offscreen" : DisplayDrivers();
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
  // SDL turns SIGINT and SIGTERM into quit events, which only a real window listens for.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Through EGL a missing driver is a failure that can be reported; through GLX it ends the
  // process.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a display");
}

GlSurface::Video::~Video() { SDL_Quit(); }

GlSurface::GlSurface(Mode mode, int width, int height, const std::string& title)
    : video_(mode),
      window_(MakeWindow(mode, width, height, title), &SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, &SDL_GL_DeleteContext) {
  if (!context_) Fail("cannot start OpenGL ES 3");
  device_ = MakeGlDevice(EdgeSmoothing::OnHardware,
                         mode == Mode::Offscreen ? WindowPixels::Kept : KeepWindowPixels());
  painter_ = std::make_unique<Painter>(*device_);
}

GlSurface::~GlSurface() = default;

}  // namespace game::platform
