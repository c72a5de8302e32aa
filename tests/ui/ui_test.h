// UiTest: a scene with the usual camera and a screen that notes the clicks it is told of.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "support/game_test.h"
#include "ui/sections/screen_controller.h"

namespace game::ui {

using testing::ElementsAre;
using testing::IsEmpty;

class NotingScreen : public ScreenController {
 public:
  std::vector<std::string> heard;

  void HandleButtonClick(GenericButton& button) override { heard.push_back(button.name()); }
  void Note(float value) { heard.push_back(fmt::format("{}", value)); }
  void UpdateButtons() { heard.push_back("UpdateButtons"); }

  static void Describe(Schema<NotingScreen>& schema) {
    schema.Base<ScreenController>()
        .Method("Note", &NotingScreen::Note)
        .Method("UpdateButtons", &NotingScreen::UpdateButtons);
  }
};

/// One unit is 10 pixels, and the origin is at 640 400.
class UiTest : public GameTest {
 protected:
  UiTest() { engine::RegisterComponents<NotingScreen>(); }

  void LoadUi(const std::string& objects) {
    LoadXml(R"(
      <Include prefab="common/long_lived"/>
      <Object name="Main Camera" tag="MainCamera" position="0 0 -100">
        <Camera orthographicSize="40"/>
      </Object>
      <Object name="ScreenController" tag="Screen"><NotingScreen/></Object>)" +
            objects);
  }

  /// What the screen has heard since the last call, once any pulse is over.
  std::vector<std::string> Heard() {
    Wait(0.3);
    return std::exchange(Find<NotingScreen>()->heard, {});
  }

  void PressKeys(std::initializer_list<Key> keys) {
    for (Key key : keys) PressKey(key);
  }

  /// The names of the buttons that show the focus.
  static std::string Focused() {
    std::string names;
    for (const GenericButton* button : FindAll<GenericButton>()) {
      const Object* ring = button->object().Child("Highlighter");
      if (ring && ring->isActive()) names += button->name();
    }
    return names;
  }

  static std::string ButtonAt(std::string_view name, float x, float y) {
    return fmt::format(R"(<Object name="{}" prefab="ui/text_button" label="x" position="{} {}"/>)",
                       name, x, y);
  }
};

}  // namespace game::ui
