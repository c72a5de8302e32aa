// Turns the pointer into OnPress, OnPressDrag, OnRelease and OnPressLeave.
#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace game::inline engine {

class Object;

/// The object of the nearest collider of the topmost camera that has one at that screen point.
Handle<Object> ObjectAt(Vec2 screenPoint);

/// The main loop's call, once a frame. A press's drag and release go to the object that it hit.
void RoutePointer();

}  // namespace game::inline engine
