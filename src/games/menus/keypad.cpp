/*
 * Turns touches into flags that game code can poll, and switches the keypad on and off. Each frame
 * TouchControl places the pads again if the screen changed size, clears its flags, and then casts
 * a ray through each touch to see which pad it hits. The jump pad also follows the phase of its
 * touch.
 */
#include "games/menus/keypad.h"

#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "engine/system/screen.h"
#include "ui/sections/screen_controller.h"

namespace game::menus {
namespace {

constexpr float kPadInsetUnits = 3.5f;
constexpr float kPadSpacingUnits = 7;
constexpr double kSmallJumpSeconds = 0.15;
constexpr double kFarFutureSeconds = 3.6e6;

// Gives the object whose collider lies under a screen point, or null when there is no camera or
// the ray hits nothing.
Object* ObjectAt(const Camera* camera, Vec2 screenPoint) {
  if (!camera) return nullptr;
  const std::optional<RayHit> hit = CastRay(camera->ScreenToRay(screenPoint));
  return hit ? &hit->collider->object() : nullptr;
}

}  // namespace

void TouchControl::OnBegin() {
  guiCamera = Find<Camera>("GUICamera");
  jumpTouchButtonStartTime = Time::now();
  PlacePads();
}

void TouchControl::PlacePads() {
  // Remembered so that OnFrame can tell when the layout is out of date.
  lastScreenSize_ = Screen::size();
  ui::FitToDesignAspect(guiCamera);
  const Vec3 bottomLeftPosition = guiCamera->ScreenToWorld({});
  const Vec3 bottomRightPosition = guiCamera->ScreenToWorld({lastScreenSize_.x, 0});
  const float left = bottomLeftPosition.x + kPadInsetUnits;
  const auto place = [y = bottomLeftPosition.y + kPadInsetUnits](Object* pad, float x) {
    if (pad) pad->SetPosition({x, y, 1});
  };
  // With the view's left edge at -20, the left and shoot pads go to x = -16.5 and the right pad to
  // -9.5.
  place(guiLeft, left);
  place(guiRight, left + kPadSpacingUnits);
  place(guiShoot, left);
  place(guiJump, bottomRightPosition.x - kPadInsetUnits);
  for (Object* pad : {guiJump.get(), guiShoot.get()}) {
    // SetPosition gave these two a world depth of 1; here their depth becomes that of their
    // parent.
    if (pad) pad->SetLocalPosition(WithZ(pad->localPosition(), 0));
  }
}

void TouchControl::ClearFlags() { moveLeft = moveRight = isFiring = doSmallJump = doJump = false; }

void TouchControl::OnFrame() {
  if (Screen::size() != lastScreenSize_) PlacePads();
  // Cleared before the touches are read, so a pad that is let go stops counting in the next frame.
  // `shouldStopJump` is left alone because it has to last until the next jump.
  ClearFlags();
  for (const Touch& touch : Input::touches()) ReadTouch(touch);
  if (!Input::PointerPressed()) return;
  if (const Object* pressed = ObjectAt(Camera::Main(), Input::pointer())) {
    Log("moude down on {}", pressed->name());
  }
}

void TouchControl::ReadTouch(const Touch& touch) {
  const Object* touched = ObjectAt(guiCamera, touch.position);
  if (!touched) return;
  Log("touched {}", touched->name());
  // The flags are combined with "or", so that a second finger elsewhere cannot undo what the first
  // one holds.
  moveLeft |= guiLeft == touched;
  moveRight |= guiRight == touched;
  isFiring |= guiShoot == touched;
  if (guiJump == touched) ReadJump(touch.phase);
}

void TouchControl::ReadJump(TouchPhase phase) {
  if (phase == TouchPhase::Began) {
    doSmallJump = true;
    shouldStopJump = false;
    jumpTouchButtonStartTime = Time::now();
  } else if (phase != TouchPhase::Cancelled) {
    // True at most once in a touch. One that began at 10 s passes the limit at 10.2 s; the start
    // then moves to about 3,600,010 s, and the difference stays negative until a new touch resets
    // it.
    if (Time::now() - jumpTouchButtonStartTime > kSmallJumpSeconds) {
      jumpTouchButtonStartTime += kFarFutureSeconds;
    }
    if (phase == TouchPhase::Ended) shouldStopJump = true;
  }
}

void TouchControl::Describe(Schema<TouchControl>& schema) {
  schema.Base<Component>()
      .Field("guiLeft", &TouchControl::guiLeft)
      .Field("guiRight", &TouchControl::guiRight)
      .Field("guiShoot", &TouchControl::guiShoot)
      .Field("guiJump", &TouchControl::guiJump);
}

void KeypadToggleButton::OnCreated() {
  ToggleButton::OnCreated();
  keypadButtons = Find("KeypadCanvas");
}

void KeypadToggleButton::OnBegin() {
  ToggleButton::OnBegin();
  // Overwrites the stored choice with 1, because SetIsOn also saves.
  SetIsOn(true);
}

void KeypadToggleButton::SetIsOn(bool on) {
  ToggleButton::SetIsOn(on);
  Preferences::SetInt("keypadVisible", on ? 1 : 0);
  SetActiveIfPresent(keypadButtons, on);
}

}  // namespace game::menus
