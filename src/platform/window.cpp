#include "platform/window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "engine/input/input_queue.h"
#include "engine/scene/time.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"
#include "platform/gl/glx_area_copy.h"
#include "platform/image_file.h"
#include "platform/sdl_input.h"

namespace game::platform {
namespace {

constexpr int kStartWidth = 1280;
constexpr int kStartHeight = 800;
constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 480;
/// How much of a desktop that is too small for the start size the window takes.
constexpr float kDesktopShare = 0.9f;
/// How soon after one frame waiting input may bring on the next.
constexpr std::chrono::milliseconds kShortestFrame{8};
constexpr std::chrono::milliseconds kMinimisedNap{250};
/// How long SDL may go without gathering its events while X brings none: what else can bring one,
/// such as a signal to quit or a gamepad plugged in, is then seen this late at most.
constexpr std::chrono::milliseconds kLongestUngathered{250};

void SetIcon(SDL_Window* window) {
  Image icon;
  try {
    icon = LoadPng(AssetPath("art/app/icon.png"));
  } catch (const std::exception& failure) {
    return LogWarning("The window has no icon: {}", failure.what());
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.width, icon.height, 8 * Image::kBytesPerPixel,
      icon.width * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return LogWarning("The window has no icon: {}", SDL_GetError());
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

void FitOnDesktop(SDL_Window* window) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop) != 0) return;
  if (desktop.w >= kStartWidth && desktop.h >= kStartHeight) return;
  SDL_SetWindowSize(window, std::min(kStartWidth, RoundToInt(desktop.w * kDesktopShare)),
                    std::min(kStartHeight, RoundToInt(desktop.h * kDesktopShare)));
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

/// The X connection under the window, or null under another video driver.
Display* XDisplayOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

}  // namespace

struct Window::XConnection {
  Display* display;
  /// When SDL last gathered events.
  Clock::time_point gathered;
};

Window::Window(Options options)
    : options_(std::move(options)),
      surface_(options_.fullscreen ? GlSurface::Mode::Fullscreen : GlSurface::Mode::Windowed,
               kStartWidth, kStartHeight, options_.title) {
  SDL_Window* window = surface_.window();
  SetIcon(window);
  SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
  FitOnDesktop(window);
  SDL_ShowWindow(window);
  StartInputDevices();
  Measure();
  if (Display* display = XDisplayOf(window)) {
    x_ = std::make_unique<XConnection>(display, Clock::now());
  }
}

Window::~Window() = default;

double Window::AwaitFrame() {
  const Clock::duration period =
      Clock::duration(std::chrono::seconds(1)) / std::max(Time::targetFrameRate(), 1);
  const auto due = [&] {
    const Clock::time_point regular = lastDue_ + period;
    return InputQueue::isUrgent() ? std::min(regular, lastFrame_ + kShortestFrame) : regular;
  };
  do {
    HandleEvents(isMinimised_ ? Clock::now() + kMinimisedNap : due());
  } while (!Application::isQuitting() && (isMinimised_ || Clock::now() < due()));

  const Clock::time_point now = Clock::now();
  lastDue_ = now - due() < period ? due() : now;
  return std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count();
}

void Window::Present() {
  if (surface_.RenewIfLost()) LogWarning("The graphics card was reset; everything is drawn again");
  if (!surface_.Present()) return;
  if (++framesPresented_ == 1) Log("The first picture is up");
}

void Window::HandleEvents(Clock::time_point deadline) {
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  const int milliseconds = std::max<int>(wait.count(), 0);
  SDL_Event event;
  int found = 0;
  // SDL's own wait gathers events twice before it waits. When nothing but the X connection can
  // bring an event, that is with no gamepad attached, waiting on it is enough, and SDL need gather
  // only after it brought something, and now and then for what else may come. What came while the
  // picture was shown may wait in Xlib already, hence XPending. A gamepad has to be read while
  // waiting, which SDL's wait does.
  if (x_ && SDL_NumJoysticks() == 0) {
    bool hasCome = SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || XPending(x_->display) != 0;
    if (!hasCome) {
      pollfd connection{.fd = ConnectionNumber(x_->display), .events = POLLIN};
      // An interrupted wait may be a signal to quit, which SDL turns into an event.
      hasCome = poll(&connection, 1, milliseconds) != 0;
    }
    const Clock::time_point now = Clock::now();
    if (hasCome || now - x_->gathered >= kLongestUngathered) {
      x_->gathered = now;
      found = SDL_PollEvent(&event);
    }
  } else {
    found = SDL_WaitEventTimeout(&event, milliseconds);
  }
  for (; found; found = SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      Application::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event);
    } else {
      QueueInput(event, pixelsPerPoint_);
    }
  }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      Measure();
      [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
      surface_.Invalidate();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      options_.onFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      isMinimised_ = true;
      options_.onFocus(false);
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (std::exchange(isMinimised_, false)) lastFrame_ = lastDue_ = Clock::now();
      break;
  }
}

void Window::Measure() {
  SDL_Window* window = surface_.window();
  glm::ivec2 points;
  glm::ivec2 pixels;
  SDL_GetWindowSize(window, &points.x, &points.y);
  SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
  pixelsPerPoint_ = Vec2(pixels) / Vec2(points);
  // SDL takes a window to have the size that it asked for, as the whole screen, even where no
  // window manager grants it. The picture is laid out for what the window really has.
  if (const std::optional<glm::ivec2> measured = MeasureXWindow(window)) {
    pixels = *measured;
    pixelsPerPoint_ = Vec2(1);
  }
  Screen::SetWindowSize(pixels.x, pixels.y);

  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr);
  Screen::SetDpi(dpi);
}

}  // namespace game::platform
