// The picture's size. Screen points are pixels counted from the bottom left.
//
// The screen is the whole window, unless that is narrower than 4:3: then it is the 4:3 part in the
// middle, between bars. It is never smaller than one pixel.
#pragma once

#include "engine/base/math.h"

namespace game::inline engine {

class Screen {
 public:
  static int width();
  static int height();
  static Vec2 size() { return Vec2(width(), height()); }
  /// The part that no notch, overscan or banner hides.
  static Rect safeArea();
  /// Pixels to the inch; 0 when unknown.
  static float dpi();

  /// The window's size, and where in it the screen lies.
  static Vec2 windowSize();
  static Rect placeInWindow();

  /// For whoever owns the window. The size is 1280 x 800 until set.
  static void SetWindowSize(int width, int height);
  static void SetDpi(float dpi);
  /// Pixels hidden at the left, top, right and bottom.
  static void SetSafeInsets(Vec4 insets);
  /// For whoever lays a strip over every scene: the fractions of the screen's height that it takes
  /// from the top and from the bottom of the safe area.
  static void SetCoveredEdges(float top, float bottom);
};

}  // namespace game::inline engine
