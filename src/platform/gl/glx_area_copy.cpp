/*
 * Shows a frame in an X11 window, either by a swap or by copying only the rectangles that were
 * drawn. The window is measured before a frame is drawn, and the copies are then clipped to that
 * size. X reports errors late and through a process-wide handler, so a trap counts them while the
 * copies are sent, and the count decides whether the frame got through.
 */
#include "platform/gl/glx_area_copy.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <ranges>
#include <string_view>

#include "engine/base/log.h"

namespace game::platform {
namespace {

/// Of the trap that is set: Xlib's handler is a plain function.
int caughtErrors = 0;

// Compares whole words, since a plain search would also match a longer extension name that
// contains this one.
bool HasWord(std::string_view words, std::string_view word) {
  for (const auto part : words | std::views::split(' ')) {
    if (std::string_view(part.begin(), part.end()) == word) return true;
  }
  return false;
}

std::optional<SDL_SysWMinfo> XWindowInfo(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version to learn which layout of the struct the caller has, so it is filled in
  // before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return info;
}

std::optional<glm::ivec2> Measure(Display* display, ::Window window) {
  ::Window root;
  int x;
  int y;
  unsigned width;
  unsigned height;
  unsigned border;
  unsigned depth;
  if (!XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth)) {
    return std::nullopt;
  }
  return glm::ivec2(width, height);
}

}  // namespace

std::unique_ptr<GlxAreaCopy> GlxAreaCopy::Find(SDL_Window* window) {
  const std::optional<SDL_SysWMinfo> info = XWindowInfo(window);
  // A current EGL context means that the window is not drawn through GLX, whose calls would then
  // not apply.
  if (eglGetCurrentContext() != EGL_NO_CONTEXT || !info) return nullptr;
  using Extensions = const char* (*)(Display*, int screen);
  const auto extensions =
      reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  Display* display = info->info.x11.display;
  const char* names = extensions ? extensions(display, DefaultScreen(display)) : nullptr;
  // The extension is checked first because GLX may return an address even for a function that it
  // does not support.
  if (!names || !HasWord(names, "GLX_MESA_copy_sub_buffer")) return nullptr;
  const auto copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!copy) return nullptr;
  return std::unique_ptr<GlxAreaCopy>(
      new GlxAreaCopy(window, display, info->info.x11.window, copy));
}

bool GlxAreaCopy::HoldsLastFrame() {
  // A window that cannot be measured counts as unchanged. The size starts at zero, so the first
  // measurement differs and leads to a whole frame.
  const glm::ivec2 size = Measure(static_cast<Display*>(display_), drawable_).value_or(bufferSize_);
  if (size == bufferSize_) return true;
  bufferSize_ = size;
  SDL_GL_SwapWindow(window_);
  return false;
}

bool GlxAreaCopy::Show(const std::vector<Rect>& areas, bool isWhole) {
  if (isWhole) {
    SDL_GL_SwapWindow(window_);
    return true;
  }
  const XErrorTrap trap;
  for (const Rect& area : areas) {
    // Both corners are rounded and then clamped, and the size is taken from the results: in a
    // buffer 800 wide, an area from -3.4 to 10.6 is copied from 0 to 11. One that lies wholly
    // outside shrinks to nothing and is skipped.
    const auto inside = [&](float x, float y) {
      return glm::clamp(glm::ivec2(RoundToInt(x), RoundToInt(y)), glm::ivec2(0), bufferSize_);
    };
    const glm::ivec2 from = inside(area.x, area.y);
    const glm::ivec2 to = inside(area.right(), area.top());
    if (from.x < to.x && from.y < to.y) {
      copy_(display_, drawable_, from.x, from.y, to.x - from.x, to.y - from.y);
    }
  }
  // The copies are only requests until X answers, so this has to wait for it while the trap is
  // still set.
  if (!trap.HasCaught(display_)) return true;
  Log("X refused to copy an area of the window, which is drawn whole next");
  return false;
}

std::optional<glm::ivec2> MeasureXWindow(SDL_Window* window) {
  const std::optional<SDL_SysWMinfo> info = XWindowInfo(window);
  if (!info) return std::nullopt;
  return Measure(info->info.x11.display, info->info.x11.window);
}

XErrorTrap::XErrorTrap()
    : previous_(reinterpret_cast<void (*)()>(XSetErrorHandler([](Display*, XErrorEvent*) {
        ++caughtErrors;
        return 0;
      }))) {
  // The traps share one count, so setting another while this one lives would clear what it has
  // caught.
  caughtErrors = 0;
}

XErrorTrap::~XErrorTrap() { XSetErrorHandler(reinterpret_cast<XErrorHandler>(previous_)); }

bool XErrorTrap::HasCaught(void* display) const {
  XSync(static_cast<Display*>(display), False);
  return caughtErrors > 0;
}

}  // namespace game::platform
