// The fixture for tests of the level select and the tile choice.
#pragma once

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/system/screen.h"
#include "support/game_test.h"
#include "ui/buttons/generic_button.h"

namespace game::screens {

class SelectTest : public GameTest {
 protected:
  /// Long enough for a button's pulse and a page's slide.
  void Settle() { Wait(1.3); }

  /// The names of the active objects that show the child of that name.
  static std::vector<std::string> Showing(std::string_view child) {
    std::vector<std::string> names;
    for (const ui::GenericButton* button : FindAll<ui::GenericButton>()) {
      const Object* state = button->object().Child(child);
      if (state && state->isActive()) names.push_back(button->name());
    }
    return names;
  }
  /// The name of the button with the focus ring; nothing unless there is just one.
  static std::string Focused() {
    const std::vector<std::string> names = Showing("Highlighter");
    return names.size() == 1 ? names.front() : "";
  }

  /// What a button covers of the screen.
  static Rect PixelsOf(const Object& button) {
    const Bounds box = button.Get<Collider>()->bounds();
    const Vec2 from = Camera::Main()->WorldToScreen(box.center - box.extents());
    const Vec2 to = Camera::Main()->WorldToScreen(box.center + box.extents());
    return {from.x, from.y, to.x - from.x, to.y - from.y};
  }
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
  }
  static bool IsOnScreen(std::string_view button) {
    return Overlap(PixelsOf(*Find(button)), {0, 0, Screen::size().x, Screen::size().y});
  }
};

}  // namespace game::screens
