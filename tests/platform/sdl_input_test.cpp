/*
 * Passes SDL events to QueueInput, runs a frame and checks what Input then reports. The gamepad
 * test plugs in a virtual joystick and takes its events from SDL's own queue, while the mouse and
 * wheel tests fill in theirs by hand.
 */
#include "platform/sdl_input.h"

#include <SDL.h>

#include "support/game_test.h"

namespace game::platform {
namespace {

class SdlInputTest : public GameTest {
 protected:
  SdlInputTest() {
    // Without this SDL drops joystick events while no window of the program has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    StartInputDevices();
  }
  ~SdlInputTest() override { SDL_Quit(); }

  void PumpAndRunFrame() {
    for (SDL_Event event; SDL_PollEvent(&event);) QueueInput(event, Vec2(1));
    Frames(1);
  }
};

TEST_F(SdlInputTest, AGamepadWorksFromWhenItIsPluggedInUntilItIsPulledOut) {
  const int index = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  PumpAndRunFrame();
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  ASSERT_NE(pad, nullptr);

  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  // SDL's vertical axis has its least value at the top, so this is fully up and reads as +1.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  PumpAndRunFrame();
  EXPECT_TRUE(Input::SelectPressed());
  EXPECT_EQ(Input::Axis("Vertical"), 1);

  SDL_JoystickDetachVirtual(index);
  PumpAndRunFrame();
  // The button was never let go, so pulling the pad out has to release it.
  EXPECT_FALSE(Input::Held(Key::Pad0));
  EXPECT_EQ(Input::Axis("Vertical"), 0);
}

TEST_F(SdlInputTest, OnlyARealLeftButtonPressesAndItCountsInPixels) {
  const auto press = [this](Uint32 mouse, Uint8 button) {
    const SDL_MouseButtonEvent down{
        .type = SDL_MOUSEBUTTONDOWN, .which = mouse, .button = button, .x = 100, .y = 50};
    QueueInput({.button = down}, Vec2(2));
    Frames(1);
    return Input::PointerPressed();
  };
  // SDL marks the mouse events that it makes up from touches with this id.
  EXPECT_FALSE(press(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT));
  EXPECT_FALSE(press(0, SDL_BUTTON_RIGHT));
  EXPECT_TRUE(press(0, SDL_BUTTON_LEFT));
  // Two pixels to each unit: x is 200, and y is 100 from the top, which is 700 from the bottom.
  EXPECT_EQ(Input::pointer(), Vec2(200, 700));
}

TEST_F(SdlInputTest, TheWheelGoesAsTheSystemSaysWhetherScrollingIsNaturalOrNot) {
  for (const auto& [direction, notches] :
       {std::pair<Uint32, float>{SDL_MOUSEWHEEL_NORMAL, 1.5f}, {SDL_MOUSEWHEEL_FLIPPED, -0.5f}}) {
    // The whole notches in y disagree with preciseY on purpose, to show which one counts.
    const SDL_MouseWheelEvent wheel{
        .type = SDL_MOUSEWHEEL, .y = -1, .direction = direction, .preciseY = notches};
    QueueInput({.wheel = wheel}, Vec2(1));
    Frames(1);
    EXPECT_EQ(Input::wheel(), notches) << direction;
  }
}

}  // namespace
}  // namespace game::platform
