// GlxAreaCopy: shows areas of a window's frame under GLX, and what that and the window need of X,
// kept apart from Xlib's macros.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"

struct SDL_Window;

namespace game::platform {

/// Sends areas of the window's back buffer to the screen without a swap, which leaves the back
/// buffer as it was for the next frame to draw on. A software GL swaps by sending the X server the
/// whole window; this sends only the areas.
///
/// Such a GL measures the window only as it draws after a swap, and the window may change its size
/// at any time: so what the GL holds is never known for sure. A copy asks for no more than the
/// window and the GL held as last measured, and one that X refuses all the same is answered by a
/// whole frame, shown by a swap.
class GlxAreaCopy {
 public:
  /// Where the window's current context is GLX's, and GLX can copy areas; null otherwise.
  static std::unique_ptr<GlxAreaCopy> Find(SDL_Window* window);

  /// Whether the back buffer holds the last frame shown, at the window's size, for the next to draw
  /// on in part. Measures the window: at another size than the GL's buffer, it swaps, showing the
  /// last frame again, so that the GL measures it too as it draws the next.
  bool HoldsLastFrame();
  /// Shows the frame that was painted: by a swap when it is drawn whole, else by copying its areas,
  /// in whole pixels from the window's bottom left. Says false if X refused a copy, and the window
  /// shows the frame in part.
  bool Show(const std::vector<Rect>& areas, bool isWhole);

 private:
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  GlxAreaCopy(SDL_Window* window, void* display, unsigned long drawable, Copy copy)
      : window_(window), display_(display), drawable_(drawable), copy_(copy) {}

  SDL_Window* window_;
  void* display_;
  unsigned long drawable_;
  Copy copy_;
  /// The window's, as measured before this frame, and the GL's buffer's: the GL measures the
  /// window too as it draws after a swap, and one follows each change.
  glm::ivec2 bufferSize_{0};
};

/// The size that the X server gives the window now, which may differ from what SDL last heard; or
/// nothing where the window is not an X one.
std::optional<glm::ivec2> MeasureXWindow(SDL_Window* window);

/// Catches the X errors that come while one lives, in place of Xlib's own handler, which would end
/// the process. GLX, for one, tells of a driver that it cannot load by an X error: SDL then falls
/// back on EGL, whose failure the game can report.
class XErrorTrap {
 public:
  XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;
  ~XErrorTrap();

  /// Waits until the X server has answered every request so far, and says whether it refused one
  /// since the trap was set.
  bool HasCaught(void* display) const;

 private:
  /// Xlib's handler as it was, of a type that needs no Xlib.
  void (*previous_)();
};

}  // namespace game::platform
