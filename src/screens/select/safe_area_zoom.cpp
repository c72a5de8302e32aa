#include "screens/select/safe_area_zoom.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/system/screen.h"

namespace game::screens {
namespace {

/// What a screen may count on at 4:3.
constexpr Vec2 kContentUnits{106, 80};

}  // namespace

void SafeAreaZoom::Fit() {
  const Vec2 unitsPerPixel = kContentUnits / glm::max(Screen::safeArea().size(), 1.0f);
  object().Get<Camera>()->orthographicSize =
      std::max(unitsPerPixel.x, unitsPerPixel.y) * Screen::height() / 2;
}

}  // namespace game::screens
