/*
 * Turns one seeded stream of random numbers into inputs for a running application. Play counts an
 * input under the current scene, lets Act choose and send it, and then has Watch look for a quit
 * or an unearned win. Act draws from a weighted table, unless a held finger or a spell of good
 * moves comes first. Held keys and fingers outlast the input that began them, until a later one or
 * LetGo ends them.
 */
#include "sturdy/monkey.h"

#include <array>

#include "engine/input/pointer_routing.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"
#include "mahjong/tiles/tile_controller.h"
#include "sturdy/games.h"

namespace game {
namespace {

constexpr glm::ivec2 kFirstSize(1280, 800);
constexpr std::array<glm::ivec2, 8> kOddSizes{
    {{1, 1}, {1, 900}, {1600, 1}, {2, 3}, {37, 21}, {600, 1000}, {3840, 600}, {8192, 8192}}};
constexpr std::array<glm::ivec2, 3> kUsualSizes{{kFirstSize, {1024, 768}, {1920, 1080}}};

/// Pressed more often than the rest; F2 so that a pause does not last half of the time.
constexpr std::array kSteeringKeys{Key::Left,   Key::Right, Key::Up,    Key::Down, Key::Return,
                                   Key::Escape, Key::Pad0,  Key::Space, Key::F2};
constexpr std::array kTexts{"7", "0", "a", " ", "<b>", "é", "麻将"};

/// Enough taps to clear the largest board.
constexpr int kMostDiligence = 400;
constexpr int kRestingFinger = 2;
constexpr int kMostControlsTried = 12;

bool IsInWindow(Vec2 pixel) {
  const Vec2 size = Screen::windowSize();
  return Rect{0, 0, size.x, size.y}.Contains(pixel);
}

}  // namespace

// An object that something else covers fails the last test, since ObjectAt then finds the other
// one.
bool IsWithinReach(const app::Harness& harness, const Object& object) {
  if (!Camera::Showing(object)) return false;
  const Vec2 pixel = harness.Where(object);
  return IsInWindow(pixel) && ObjectAt(WindowToScreen(pixel)).get() == &object;
}

void Monkey::Play(int inputs) {
  while (inputs-- > 0) {
    ++tally_.inputs;
    // Counted before Act, so an input that leads out of a scene belongs to the scene it was made
    // in.
    ++tally_.scenes[Scenes::current()].inputs;
    Act();
    if (OneIn(12)) harness_.Wait(random_.Float(0, OneIn(8) ? 3 : 0.4f));
    Watch();
  }
}

void Monkey::LetGo() {
  InputQueue::Push(ReleaseAllEvent{});
  harness_.SetFocus(true);
  harness_.Resize(kFirstSize.x, kFirstSize.y);
  // Without this the next HoldOrReleaseKey would release a key that is already up.
  heldKey_.reset();
  holdsFinger_ = false;
  diligence_ = 0;
  Watch();
}

void Monkey::Act() {
  // A finger that stayed down for long would keep every tap from being one.
  if (holdsFinger_ && OneIn(3)) return HoldOrReleaseFinger();
  if (diligence_ == 0 && OneIn(15)) diligence_ = random_.Int(1, OneIn(2) ? kMostDiligence : 20);
  if (diligence_ > 0) {
    // Counts down even if no good move follows, so a spell also ends in scenes that have none.
    --diligence_;
    if (!OneIn(60) && MakeGoodMove()) return;
  }

  // The weights add up to 100. A roll of 50 falls to 12, 2 and then -8, so it picks Drag.
  constexpr std::pair<int, void (Monkey::*)()> kPercentages[] = {
      {38, &Monkey::TapControl}, {10, &Monkey::TapAnywhere},     {10, &Monkey::Drag},
      {4, &Monkey::Pinch},       {22, &Monkey::PressKey},        {1, &Monkey::Type},
      {2, &Monkey::TiltStick},   {3, &Monkey::HoldOrReleaseKey}, {3, &Monkey::HoldOrReleaseFinger},
      {4, &Monkey::Resize},      {3, &Monkey::ChangeFocus}};
  int roll = random_.Int(0, 100);
  for (const auto& [percentage, act] : kPercentages) {
    if ((roll -= percentage) < 0) return (this->*act)();
  }
}

void Monkey::Watch() {
  if (Application::isQuitting()) {
    ++harness_.gameOptions.seed;
    harness_.Restart();
    harness_.Load("");
  }
  if (OneIn(16)) painter_.Paint();
  // IsWon is asked after each input for its throw as much as for its answer. A win that stays up
  // for ten inputs counts once, when it first shows.
  const bool isWon = IsWon();
  if (isWon && !wasWon_) ++tally_.scenes[Scenes::current()].wins;
  wasWon_ = isWon;
}

Vec2 Monkey::AnyPixel() {
  const glm::ivec2 size(Screen::windowSize());
  // C++ leaves the order of a call's arguments open, so x is drawn in a statement of its own.
  // Otherwise the same seed could give another run with another compiler. Pinch and TiltStick do
  // likewise.
  const int x = random_.Int(0, size.x);
  return Vec2(x, random_.Int(0, size.y));
}

Vec2 Monkey::ControlPixel() {
  std::vector<const Object*> controls;
  for (const Collider* collider : FindAll<Collider>()) {
    const Object& object = collider->object();
    // Tiles would crowd out everything else, and good moves see to them.
    if (collider->enabled() && !object.Get<mahjong::TileController>()) controls.push_back(&object);
  }
  // Picks may repeat, so a reachable control can be missed; after twelve failures any pixel will
  // do.
  for (int i = 0; i < kMostControlsTried && !controls.empty(); ++i) {
    const Object& control = *random_.Pick(controls);
    if (IsWithinReach(harness_, control)) return harness_.Where(control);
  }
  return AnyPixel();
}

Key Monkey::AnyKey() {
  return OneIn(2) ? random_.Pick(kSteeringKeys) : static_cast<Key>(random_.Int(0, kKeyCount));
}

float Monkey::GestureSeconds() { return random_.Float(0, OneIn(4) ? 0.5f : 0.1f); }

bool Monkey::MakeGoodMove() {
  const std::optional<Stroke> move = GoodMove(harness_, random_);
  if (!move || !IsInWindow(move->from)) return false;
  Make(harness_, *move);
  return true;
}

void Monkey::TapControl() {
  const Vec2 pixel = ControlPixel();
  harness_.Tap(pixel);
  if (OneIn(8)) harness_.Tap(pixel);
}

void Monkey::TapAnywhere() { harness_.Tap(AnyPixel()); }

void Monkey::Drag() {
  const Vec2 from = OneIn(2) ? ControlPixel() : AnyPixel();
  // A held pointer may leave the window.
  const Vec2 to = AnyPixel() * 1.5f - Screen::windowSize() / 4.0f;
  // The end lies up to a quarter of the window outside it on either side: x runs from -320 to
  // almost 1600 for a width of 1280.
  harness_.Drag(from, to, GestureSeconds());
}

void Monkey::Pinch() {
  const Vec2 center = AnyPixel();
  const auto spread = [this] { return OneIn(8) ? 0 : random_.Float(0, Screen::windowSize().x); };
  const float from = spread();
  const float to = spread();
  harness_.Pinch(center, from, to, GestureSeconds());
}

void Monkey::PressKey() { harness_.PressKey(AnyKey()); }

void Monkey::Type() { harness_.Type(random_.Pick(kTexts)); }

void Monkey::TiltStick() {
  const float x = random_.Float(-1, 1);
  harness_.TiltStick({x, random_.Float(-1, 1)});
  if (!OneIn(4)) harness_.TiltStick({});
}

// These two run no frame, so that they fall together with the next input.
void Monkey::HoldOrReleaseKey() {
  // heldKey_ is filled before the event and emptied after it, because both the press and the
  // release read it.
  const bool isDown = !heldKey_;
  if (isDown) heldKey_ = AnyKey();
  InputQueue::Push(KeyEvent{*heldKey_, isDown});
  if (!isDown) heldKey_.reset();
}

void Monkey::HoldOrReleaseFinger() {
  holdsFinger_ = !holdsFinger_;
  // The release is sent for a freshly chosen pixel, so the finger may come up far from where it
  // went down.
  InputQueue::Push(PointerEvent{holdsFinger_ ? PointerEvent::Press : PointerEvent::Release,
                                ControlPixel(), kRestingFinger});
}

void Monkey::Resize() {
  const glm::ivec2 size = OneIn(4) ? random_.Pick(kOddSizes) : random_.Pick(kUsualSizes);
  harness_.Resize(size.x, size.y);
}

void Monkey::ChangeFocus() { harness_.SetFocus(OneIn(2)); }

}  // namespace game
