#include "platform/gl/glx_area_copy.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <ranges>
#include <string_view>

namespace game::platform {
namespace {

bool HasWord(std::string_view words, std::string_view word) {
  for (const auto part : words | std::views::split(' ')) {
    if (std::string_view(part.begin(), part.end()) == word) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<GlxAreaCopy> GlxAreaCopy::Find(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (eglGetCurrentContext() != EGL_NO_CONTEXT || !SDL_GetWindowWMInfo(window, &info) ||
      info.subsystem != SDL_SYSWM_X11) {
    return nullptr;
  }
  using Extensions = const char* (*)(Display*, int screen);
  const auto extensions =
      reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  Display* display = info.info.x11.display;
  const char* names = extensions ? extensions(display, DefaultScreen(display)) : nullptr;
  if (!names || !HasWord(names, "GLX_MESA_copy_sub_buffer")) return nullptr;
  const auto copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!copy) return nullptr;
  return std::unique_ptr<GlxAreaCopy>(new GlxAreaCopy(display, info.info.x11.window, copy));
}

void GlxAreaCopy::Measure(SDL_Window* window) {
  ::Window root;
  int x;
  int y;
  unsigned width;
  unsigned height;
  unsigned border;
  unsigned depth;
  if (!XGetGeometry(static_cast<Display*>(display_), drawable_, &root, &x, &y, &width, &height,
                    &border, &depth)) {
    return;
  }
  const glm::ivec2 size(width, height);
  if (size == size_) return;
  size_ = size;
  SDL_GL_SwapWindow(window);
}

void GlxAreaCopy::Show(const std::vector<Rect>& areas) const {
  for (const Rect& area : areas) {
    const auto inside = [&](float x, float y) {
      return glm::clamp(glm::ivec2(RoundToInt(x), RoundToInt(y)), glm::ivec2(0), size_);
    };
    const glm::ivec2 from = inside(area.x, area.y);
    const glm::ivec2 to = inside(area.right(), area.top());
    if (from.x < to.x && from.y < to.y) {
      copy_(display_, drawable_, from.x, from.y, to.x - from.x, to.y - from.y);
    }
  }
}

LettingXErrorsPass::LettingXErrorsPass()
    : previous_(reinterpret_cast<void (*)()>(
          XSetErrorHandler([](Display*, XErrorEvent*) { return 0; }))) {}

LettingXErrorsPass::~LettingXErrorsPass() {
  XSetErrorHandler(reinterpret_cast<XErrorHandler>(previous_));
}

}  // namespace game::platform
