/*
 * Works out the picture's size, its place in the window and its safe area from the stored window
 * size and insets. Each query computes afresh, so a setter shows at the next call.
 */
#include "engine/system/screen.h"

#include <algorithm>

#include "engine/base/process_wide.h"

namespace game::inline engine {
namespace {

struct Display {
  int windowWidth = 1280;
  int windowHeight = 800;
  float dpi = 0;
  Vec4 insets;
  Vec4 coveredFractions;
};

Display& display = ProcessWide<Display>();

}  // namespace

int Screen::width() { return display.windowWidth; }

// A window of 800 x 1280 gives 600 rows; one of 1280 x 800 gives 960, held to 800. SetWindowSize's
// minimum of 1 keeps the clamp's bounds in order.
int Screen::height() { return std::clamp(display.windowWidth * 3 / 4, 1, display.windowHeight); }

Rect Screen::safeArea() {
  const Vec4 whole(size(), size());
  // However small the screen, insets leave half of it.
  const Vec4 insets =
      glm::clamp(display.insets + display.coveredFractions * whole, Vec4(0), whole / 4.0f);
  // Points count upwards, so y starts at the bottom inset, w, and not at the top one.
  return {insets.x, insets.w, size().x - insets.x - insets.z, size().y - insets.y - insets.w};
}

float Screen::dpi() { return display.dpi; }

Vec2 Screen::windowSize() { return Vec2(display.windowWidth, display.windowHeight); }

Rect Screen::placeInWindow() {
  const int barHeight = (display.windowHeight - height()) / 2;
  return {0, static_cast<float>(barHeight), size().x, size().y};
}

void Screen::SetWindowSize(int width, int height) {
  display.windowWidth = std::max(width, 1);
  display.windowHeight = std::max(height, 1);
}

void Screen::SetDpi(float dpi) { display.dpi = dpi; }

void Screen::SetSafeInsets(Vec4 insets) { display.insets = insets; }

void Screen::SetCoveredEdges(float top, float bottom) {
  display.coveredFractions = {0, top, 0, bottom};
}

}  // namespace game::inline engine
