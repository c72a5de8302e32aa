// Turns SDL's mouse, wheel, touch, keyboard and gamepad events into the engine's.
#pragma once

#include "engine/base/math.h"

union SDL_Event;

namespace game::platform {

/// Call it once the video system is up. Gamepads then join and leave by events.
void StartInputDevices();

/// Queues what the event means for the player's input, if anything. `pixelsPerPoint` is above 1 on
/// the dense screens where the window system counts in larger units than pixels.
void QueueInput(const SDL_Event& event, Vec2 pixelsPerPoint);

}  // namespace game::platform
