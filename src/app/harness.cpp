/*
 * Plays the game by pushing synthetic events into the input queue and running frames of simulated
 * time. Gestures are built from single events handed to Feed, or from Sweep for movement that is
 * spread over time. All of them come down to Step, the one place here that runs a frame. Where
 * turns an object into window pixels that Tap accepts, which is how Press finds its target.
 * Restart builds the game first and then installs the hooks for links, web requests and snapshots.
 */
#include "app/harness.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_queue.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/frame/snapshot.h"
#include "engine/render/text.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"
#include "platform/curl_client.h"
#include "platform/gl/gl_surface.h"
#include "platform/image_file.h"

namespace game::app {
namespace {

// Counted in simulated seconds: at 60 frames a second, Until gives up after about 7200 frames,
// however long they really take.
constexpr double kPatienceSeconds = 120;
/// Keeps rounding from adding a frame to a wait that is a whole number of them.
constexpr double kSlackSeconds = 1e-6;
constexpr int kLongestSide = 8192;

// The lower bound of 1 keeps a target of zero or less from dividing by zero or giving a negative
// frame.
double FrameSeconds() { return 1.0 / std::max(Time::targetFrameRate(), 1); }

Object& Require(std::string_view path) {
  if (Object* object = Find(path)) return *object;
  throw HarnessError(fmt::format("there is no active object \"{}\"", path));
}

Vec3 CenterOf(const Object& object) {
  if (const auto collider = object.Get<Collider>()) return collider->bounds().center;
  if (const auto renderer = object.Get<Renderer>()) return renderer->bounds().center;
  return object.position();
}

}  // namespace

// Restart does the whole start, because its call to Quit does nothing while both pointers are
// still null. Since `gameOptions` is a public member, a change to it takes effect at the next
// Restart.
Harness::Harness(GameOptions options) : gameOptions(std::move(options)) { Restart(); }

// Defined here because the header only declares GlSurface, and the unique_ptr needs the complete
// type to delete it. Members go in reverse order, so the surface goes before the game, as in Quit,
// and the log record goes last.
Harness::~Harness() = default;

void Harness::Quit() {
  surface_.reset();
  game_.reset();
}

void Harness::Restart() {
  // The old game has to be gone first. The assignment below builds the new one before it releases
  // what the pointer held, so two engines would otherwise exist at once.
  Quit();
  game_ = std::make_unique<Game>(gameOptions);
  // Links are recorded instead of opened. The hook keeps `this`, which stays valid because a
  // Harness can be neither copied nor moved.
  Application::SetLinkOpener([this](const std::string& url) { openedLinks_.push_back(url); });
  // No simulated time passes while a server answers, or the same calls would not give the same run.
  Http::SetClient([](const HttpRequest& request) {
    return Http::Finished(platform::CurlClient()(request)->reply());
  });
  Snapshot::SetDevice({[this] { return Capture(); }, platform::SavePng});
}

void Harness::Open(std::string_view scene) { game_->Open(scene); }

void Harness::Load(std::string_view scene) {
  Open(scene);
  Step();
}

// The length is read before the frame, which may change the target. It is returned even when
// quitting has stopped the frames, so that the loops in Wait, Until and Sweep still come to an
// end.
double Harness::Step() {
  const double seconds = FrameSeconds();
  if (!Application::isQuitting()) game_->Frame(seconds);
  return seconds;
}

void Harness::Frames(int count) {
  if (count < 0) throw HarnessError("time does not run backwards");
  for (int i = 0; i < count; ++i) Step();
}

// A part of a frame costs a whole one: at 60 frames a second, 0.1 s runs 6 frames and 0.11 s runs
// 7. Without the slack, a tiny remainder after the sixth subtraction could run another.
void Harness::Wait(double seconds) {
  if (seconds < 0) throw HarnessError("time does not run backwards");
  while (seconds > kSlackSeconds) seconds -= Step();
}

// The condition is tested before the first frame, so one that already holds costs no time, and it
// is tested once more after the last frame before giving up.
void Harness::Until(const std::function<bool()>& condition, std::string_view what) {
  for (double waited = 0; !condition(); waited += Step()) {
    if (waited >= kPatienceSeconds) {
      throw HarnessError(fmt::format("waited {} s for {}, and the scene is \"{}\"",
                                     kPatienceSeconds, what, Scenes::current()));
    }
  }
}

void Harness::UntilScene(std::string_view scene) {
  Until([scene] { return Scenes::IsCurrent(scene); }, fmt::format("\"{}\"", scene));
  // The scene can become current before it has run a frame of its own, so one more follows, even
  // if it was current from the start.
  Step();
}

// At least one frame runs, and the last call gets exactly 1. At 60 frames a second, 0.05 s gives
// 1/3, 2/3 and 1. For zero seconds the first frame is already the last, which also avoids the
// division by zero.
void Harness::Sweep(double seconds, const std::function<void(float)>& move) {
  double done = 0;
  do {
    const bool isLast = done + FrameSeconds() + kSlackSeconds >= seconds;
    move(isLast ? 1 : (done + FrameSeconds()) / seconds);
    done += Step();
  } while (done + kSlackSeconds < seconds);
}

void Harness::Tap(Vec2 pixel) {
  PointerDown(pixel);
  PointerUp(pixel);
}

// Only the start has to lie in the window. The last move lands exactly on `to`, so the release
// adds no jump.
void Harness::Drag(Vec2 from, Vec2 to, double seconds) {
  PointerDown(from);
  Sweep(seconds, [&](float fraction) {
    InputQueue::Push(PointerEvent{PointerEvent::Move, glm::mix(from, to, fraction)});
  });
  PointerUp(to);
}

// Each finger is half the distance from the centre: around x 400, a distance of 100 puts them at
// 350 and 450.
void Harness::Pinch(Vec2 center, float from, float to, double seconds) {
  const auto place = [center](PointerEvent::Kind kind, float distance) {
    InputQueue::Push(PointerEvent{kind, center - Vec2(distance / 2, 0), 0});
    InputQueue::Push(PointerEvent{kind, center + Vec2(distance / 2, 0), 1});
  };
  place(PointerEvent::Press, from);
  Frames(2);  // Each finger lands, and lifts, in a frame of its own.
  Sweep(seconds, [&](float fraction) { place(PointerEvent::Move, glm::mix(from, to, fraction)); });
  place(PointerEvent::Release, to);
  Frames(2);
}

void Harness::PressKey(Key key) {
  KeyDown(key);
  KeyUp(key);
}

void Harness::Type(std::string_view text) { Feed(TextEvent{std::string(text)}); }

void Harness::Wheel(Vec2 pixel, float notches) {
  // More than any wheel turns between two frames.
  constexpr float kMostNotches = 100;
  RequireInWindow(pixel);
  // Written as a negated comparison so that NaN is refused too.
  if (!(std::abs(notches) <= kMostNotches)) {
    throw HarnessError(fmt::format("{} notches are more than a wheel turns at once", notches));
  }
  // Pushed without a frame of its own, so that the pointer's move is queued just ahead of the
  // wheel's turn.
  InputQueue::Push(PointerEvent{PointerEvent::Move, pixel});
  Feed(WheelEvent{notches});
}

void Harness::RequireInWindow(Vec2 pixel) {
  const Vec2 size = Screen::windowSize();
  if (!Rect{0, 0, size.x, size.y}.Contains(pixel)) {
    throw HarnessError(fmt::format("{:.0f} {:.0f} is outside the window", pixel.x, pixel.y));
  }
}

void Harness::PointerDown(Vec2 pixel) {
  RequireInWindow(pixel);
  Feed(PointerEvent{PointerEvent::Press, pixel});
}

// Unlike PointerDown, a move or a release is not checked, so a gesture may leave the window and
// end outside it.
void Harness::PointerMove(Vec2 pixel) { Feed(PointerEvent{PointerEvent::Move, pixel}); }
void Harness::PointerUp(Vec2 pixel) { Feed(PointerEvent{PointerEvent::Release, pixel}); }
void Harness::KeyDown(Key key) { Feed(KeyEvent{key, true}); }
void Harness::KeyUp(Key key) { Feed(KeyEvent{key, false}); }
void Harness::TiltStick(Vec2 deflection) { Feed(StickEvent{deflection}); }

void Harness::Feed(InputEvent event) {
  InputQueue::Push(std::move(event));
  Step();
}

void Harness::Resize(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
    throw HarnessError(fmt::format("a window's sides are from 1 to {} pixels", kLongestSide));
  }
  // The surface has the old size; the next Capture makes one that fits.
  surface_.reset();
  Screen::SetWindowSize(width, height);
  if (!Scenes::current().empty()) Step();
}

void Harness::SetFocus(bool hasFocus) {
  game_->SetFocus(hasFocus);
  if (!Scenes::current().empty()) Step();
}

// A line reads "path: TypeA TypeB". An object without components gives just its path and the
// colon.
std::vector<std::string> Harness::Tree() const {
  std::vector<std::string> lines;
  for (const Object* object : World::ActiveObjects()) {
    std::string& line = lines.emplace_back(object->path() + ":");
    for (const Component* component : object->components()) line += " " + component->type().name;
  }
  return lines;
}

Vec2 Harness::Where(std::string_view path) const { return Where(Require(path)); }

Vec2 Harness::Where(const Object& object) const {
  const Camera* camera = Camera::Showing(object);
  if (!camera) throw HarnessError(fmt::format("no camera sees \"{}\"", object.path()));
  // The result is not held inside the window, so Press on an object beyond its edge throws in
  // PointerDown.
  return ScreenToWindow(Vec2(camera->WorldToScreen(CenterOf(object))));
}

// An active text that is empty still counts: the answer is then an empty string, not the error.
std::string Harness::TextOf(std::string_view path) const {
  for (const Text* text : Require(path).GetAllInChildren<Text>()) {
    if (text->object().isActive()) return text->text;
  }
  throw HarnessError(fmt::format("\"{}\" shows no text", path));
}

// The surface is made at the first picture, so runs that take none need no OpenGL, and is kept
// until Quit or Resize.
Image Harness::Capture() {
  if (!surface_) {
    const glm::ivec2 size(Screen::windowSize());
    surface_ =
        std::make_unique<platform::GlSurface>(platform::GlSurface::Mode::Offscreen, size.x, size.y);
  }
  return surface_->painter().Capture();
}

void Harness::Shot(const std::filesystem::path& pngFile) { platform::SavePng(Capture(), pngFile); }

}  // namespace game::app
