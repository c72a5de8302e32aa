// What the tests of the title, the in-game screen and the side screens share.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "support/game_test.h"
#include "ui/buttons/button_controller.h"
#include "ui/sections/screen_services.h"
#include "ui/sections/section_controller.h"

namespace game::screens {

/// Stands in for the advertising, and notes what the screens ask of it.
struct AdRequests : ui::ScreenServices {
  std::vector<std::string> made;

  static std::vector<std::string>& Record() {
    installed = std::make_unique<AdRequests>();
    return static_cast<AdRequests&>(*installed).made;
  }

  void SetupAds() override { made.push_back("set up"); }
  void ShowInterstitial(bool isForced) override { made.push_back(isForced ? "forced" : "asked"); }
  void ShowBannerAd(bool isOnTop) override { made.push_back(isOnTop ? "top" : "bottom"); }
  void HideBannerAd() override { made.push_back("hide"); }
  void DisposeAllAds() override { made.push_back("dispose"); }
};

class ScreensTest : public GameTest {
 public:
  /// Long enough for any pulse, fade and slide.
  void Settle() { Wait(1.7); }
  void Enter(std::string_view scene) {
    Load(scene);
    Settle();
  }
  void Click(std::string_view path) {
    Press(path);
    Settle();
  }
  void Keys(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
      PressKey(key);
      Settle();
    }
  }

  static bool IsShown(std::string_view name) {
    const auto section = Find<ui::SectionController>(name);
    return section && section->IsVisible();
  }
  /// The button that has the keys and shows its ring; empty when there is none.
  static std::string Focused() {
    const auto group = ui::ButtonController::InCharge();
    if (!group || !group->activeButton) return "";
    const Object& button = group->activeButton->object();
    return button.Child("Highlighter")->isActive() ? button.name() : "";
  }
};

}  // namespace game::screens
