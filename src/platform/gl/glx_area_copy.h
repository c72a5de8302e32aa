// GlxAreaCopy: shows areas of a window's frame under GLX, and what that needs of X, kept apart
// from Xlib's macros.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"

struct SDL_Window;

namespace game::platform {

/// Sends areas of the window's back buffer to the screen without a swap, which leaves the back
/// buffer as it was for the next frame to draw on. A software GL swaps by sending the X server the
/// whole window; this sends only the areas.
class GlxAreaCopy {
 public:
  /// Where the window's current context is GLX's, and GLX can copy areas; null otherwise.
  static std::unique_ptr<GlxAreaCopy> Find(SDL_Window* window);

  /// Has the GL measure the window again if X has it at another size since it last did: a software
  /// GL does so only after a swap, and copying areas is not one. Asks the X server, and then may
  /// swap, showing the last frame again.
  void Measure(SDL_Window* window);
  /// Areas in whole pixels from the window's bottom left. What lies beyond the back buffer, as
  /// when the window has yet to take the size it was given, is left out.
  void Show(const std::vector<Rect>& areas) const;

 private:
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  GlxAreaCopy(void* display, unsigned long drawable, Copy copy)
      : display_(display), drawable_(drawable), copy_(copy) {}

  void* display_;
  unsigned long drawable_;
  Copy copy_;
  /// The back buffer's, as of the last measure.
  glm::ivec2 size_{0};
};

/// GLX tells of a driver that it cannot load by an X error, on which Xlib's own handler ends the
/// process. While one of these lives, X errors pass: SDL then falls back on EGL, whose failure the
/// game can report.
class LettingXErrorsPass {
 public:
  LettingXErrorsPass();
  LettingXErrorsPass(const LettingXErrorsPass&) = delete;
  LettingXErrorsPass& operator=(const LettingXErrorsPass&) = delete;
  ~LettingXErrorsPass();

 private:
  /// Xlib's handler as it was, of a type that needs no Xlib.
  void (*previous_)();
};

}  // namespace game::platform
