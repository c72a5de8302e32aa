// unheard_resize: shows the title in a real window, and has the X server give the window another
// size behind SDL's back, as a live resize does between two of its events, while the petals fall.
// Succeeds when the frames drawn then show the picture: the GL may have made the window's buffer
// anew at the new size, and a frame drawn only where it changed would be black elsewhere.

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>

#include "app/harness.h"
#include "platform/gl/gl_surface.h"

// Xlib's macros would clash with the game's names.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
/// The title has hardly a black pixel, and a frame drawn in part on a new buffer a quarter or more.
constexpr double kMostBlack = 0.05;

}  // namespace

int main() {
  using game::platform::GlSurface;
  game::app::Harness harness;
  harness.Resize(kWidth, kHeight);
  harness.Load("TitleScene");
  GlSurface surface(GlSurface::Mode::Windowed, kWidth, kHeight, "unheard");
  SDL_ShowWindow(surface.window());
  const auto present = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      harness.Frames(1);
      surface.Present();
    }
  };
  for (int i = 0; i < 10; ++i) {
    SDL_PumpEvents();
    present(3);
  }

  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(surface.window(), &info) || info.subsystem != SDL_SYSWM_X11) {
    return EXIT_FAILURE;
  }
  Display* display = info.info.x11.display;
  const ::Window window = info.info.x11.window;
  constexpr int kGrownWidth = 900;
  constexpr int kGrownHeight = 600;
  XResizeWindow(display, window, kGrownWidth, kGrownHeight);
  XSync(display, False);
  present(5);  // SDL hears nothing of it meanwhile.
  XSync(display, False);

  // The picture lies at the bottom left, at the size that SDL last heard of.
  XImage* image =
      XGetImage(display, window, 0, kGrownHeight - kHeight, kWidth, kHeight, AllPlanes, ZPixmap);
  if (!image) return EXIT_FAILURE;
  int black = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) black += (XGetPixel(image, x, y) & 0xffffff) == 0;
  }
  XDestroyImage(image);
  const double share = double(black) / (kWidth * kHeight);
  fmt::print("{:.0f}% of the picture is black\n", 100 * share);
  return share <= kMostBlack ? EXIT_SUCCESS : EXIT_FAILURE;
}
