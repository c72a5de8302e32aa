#include "platform/gl/gl_surface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/gl/gl_device.h"
#include "platform/gl/glx_area_copy.h"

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
  // SDL loads the GL with the first window. It guards the making of a context itself.
  const XErrorTrap letPass;
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                          height, flags);
}

/// A context that, where the driver can, tells when it has been lost.
void* MakeContext(SDL_Window* window) {
  if (!window) return nullptr;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_LOSE_CONTEXT);
  if (void* context = SDL_GL_CreateContext(window)) return context;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_NO_NOTIFICATION);
  return SDL_GL_CreateContext(window);
}

/// Asks for the window to keep each frame through the swap, so that the next may draw only what
/// changes. A driver may refuse, and a context need not come from EGL.
bool KeepsPixelsThroughSwaps() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  return display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
         eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
}

/// How old the current EGL surface's back buffer is, in frames: 1 if it holds the last, 0 if
/// nothing is known of it.
std::optional<int> BufferAge() {
  EGLint age = 0;
  if (!eglQuerySurface(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), EGL_BUFFER_AGE_EXT,
                       &age)) {
    return std::nullopt;
  }
  return age;
}

/// Which way to show frames the environment asks for, if it does.
std::string_view ChosenPresentation() {
  const char* chosen = std::getenv("MAHJONG_PRESENTATION");
  if (!chosen || *chosen == 0) return "";
  const std::string_view name = chosen;
  if (name == "copy" || name == "swap") return name;
  LogWarning("MAHJONG_PRESENTATION is \"{}\", not copy or swap: the game chooses", name);
  return "";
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
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a display");
}

GlSurface::Video::~Video() { SDL_Quit(); }

GlSurface::GlSurface(Mode mode, int width, int height, const std::string& title)
    : mode_(mode),
      video_(mode),
      window_(MakeWindow(mode, width, height, title), &SDL_DestroyWindow),
      context_(MakeContext(window_.get()), &SDL_GL_DeleteContext) {
  if (!context_) Fail("cannot start OpenGL ES 3");
  StartDrawing();
}

GlSurface::~GlSurface() = default;

bool GlSurface::Present() {
  if (!painter_->Paint()) return false;
  if (areaCopy_) {
    if (!areaCopy_->Show(painter_->drawnAreas(), painter_->stats().drawnShare >= 1)) {
      painter_->Invalidate();
    }
  } else {
    SDL_GL_SwapWindow(window_.get());
  }
  return true;
}

void GlSurface::Invalidate() { painter_->Invalidate(); }

bool GlSurface::RenewIfLost() {
  if (!resetStatus_ || resetStatus_() == GL_NO_ERROR) return false;
  Renew();
  return true;
}

void GlSurface::Renew() {
  // What the device holds goes with the old context, which is still current.
  painter_.reset();
  device_.reset();
  context_.reset(MakeContext(window_.get()));
  if (!context_) Fail("cannot start OpenGL ES 3 again");
  StartDrawing();
}

void GlSurface::StartDrawing() {
  areaCopy_ = nullptr;
  showing_ = Showing::Offscreen;
  if (mode_ != Mode::Offscreen) {
    SDL_GL_SetSwapInterval(1);
    const std::string_view chosen = ChosenPresentation();
    if (chosen != "swap" && (chosen == "copy" || IsSoftwareRenderer())) {
      areaCopy_ = GlxAreaCopy::Find(window_.get());
    }
    if (chosen == "copy" && !areaCopy_) LogWarning("This GL cannot copy areas to the window");
    showing_ = areaCopy_                   ? Showing::AreaCopy
               : KeepsPixelsThroughSwaps() ? Showing::KeptSwap
                                           : Showing::DeviceFrame;
  }
  if (showing_ != Showing::Offscreen) {
    Log("The {} shows frames by {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
        showing_ == Showing::AreaCopy   ? "copying the areas that change"
        : showing_ == Showing::KeptSwap ? "swaps that keep the back buffer"
                                        : "swaps from a framebuffer of the game's own");
  }
  knowsBufferAge_ =
      showing_ == Showing::KeptSwap &&
      Contains(eglQueryString(eglGetCurrentDisplay(), EGL_EXTENSIONS), "EGL_EXT_buffer_age");
  keptSize_ = {0, 0};
  device_ =
      MakeGlDevice(EdgeSmoothing::OnHardware,
                   showing_ == Showing::DeviceFrame ? WindowPixels::Lost : WindowPixels::Kept);
  painter_ = std::make_unique<Painter>(*device_, [this] { return HoldsLastFrame(); });
  resetStatus_ = nullptr;
  constexpr std::pair<const char*, const char*> kResetStatus[] = {
      {"GL_KHR_robustness", "glGetGraphicsResetStatusKHR"},
      {"GL_EXT_robustness", "glGetGraphicsResetStatusEXT"}};
  for (const auto& [extension, function] : kResetStatus) {
    if (!SDL_GL_ExtensionSupported(extension)) continue;
    resetStatus_ = reinterpret_cast<unsigned (*)()>(SDL_GL_GetProcAddress(function));
    if (resetStatus_) break;
  }
}

bool GlSurface::HoldsLastFrame() {
  switch (showing_) {
    case Showing::AreaCopy:
      return areaCopy_->HoldsLastFrame();
    case Showing::KeptSwap: {
      if (knowsBufferAge_) {
        if (const std::optional<int> age = BufferAge()) return *age == 1;
      }
      // The GL measures the window after a swap as it draws the next frame, and lets the back
      // buffer go if the size has changed, which SDL may not have heard of yet.
      glm::ivec2 size;
      SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
      size = MeasureXWindow(window_.get()).value_or(size);
      return std::exchange(keptSize_, size) == size;
    }
    case Showing::Offscreen:
    case Showing::DeviceFrame:
      return true;
  }
  return false;
}

}  // namespace game::platform
