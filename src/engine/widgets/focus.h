// WidgetFocus: the one widget that keys and gamepads work.
//
// There is none until an arrow or select is pressed, and none again after a press of the pointer.
// It goes only to widgets that the pointer could press, so never to one behind a dialog, and it
// returns to where it was when the dialog closes.
#pragma once

#include "engine/base/handle.h"

namespace game::inline engine {

class Widget;

class WidgetFocus {
 public:
  static Handle<Widget> current();

  /// Reads the frame's keys; further calls in the same frame do nothing.
  static void Update();
};

}  // namespace game::inline engine
