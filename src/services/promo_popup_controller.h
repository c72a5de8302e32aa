// PromoPopupController: a picture that promotes another game. It waits below the screen until a
// screen moves it up, and leaves again when it is tapped, which opens its link, or closed.
#pragma once

#include "ui/sections/screen_controller.h"

namespace game::services {

/// Needs a SpriteRenderer and a BoxCollider2D, and may have a child "PromoCloseIcon".
class PromoPopupController : public ui::ScreenController {
 public:
  void OnCreated() override {}
  void OnBegin() override { Hide(false); }
  void OnRelease() override;
  void HandleButtonClick(ui::GenericButton& button) override;

  void SetPromoLink(std::string url) { promoURL = std::move(url); }
  /// The texture has to outlast the pop-up.
  void SetPromoImage(const Texture& texture);
  using ScreenController::Hide;
  void Hide(bool shouldUseTween);

 private:
  Sprite picture_;
};

}  // namespace game::services
