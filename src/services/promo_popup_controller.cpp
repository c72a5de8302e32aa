/*
 * Fits the pop-up to its picture and moves it out of sight. A tap opens the link and then hides
 * it; the close icon only hides it.
 */
#include "services/promo_popup_controller.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/system/application.h"

namespace game::services {
namespace {

constexpr char kCloseIconName[] = "PromoCloseIcon";
constexpr float kPixelsPerUnit = 100;
/// How far the close icon is from the middle towards the right edge.
constexpr float kCloseIconFraction = 0.8f;
constexpr float kHiddenDepthUnits = 50;
constexpr float kLeavingSeconds = 4.2f;

}  // namespace

void PromoPopupController::SetPromoImage(const Texture& texture) {
  // A texture of 500 by 300 pixels becomes 5 by 3 units. The close icon then sits at x = 0.8 * 5 /
  // 2 = 2 and y = 1.5, on the top edge.
  const Vec2 size = Vec2(texture.width, texture.height) / kPixelsPerUnit;
  picture_ = {.name = texture.name, .texture = &texture, .uv = {0, 0, 1, 1}, .size = size};
  // The renderer points at the member picture_, so a new image overwrites the sprite in place.
  object().Get<SpriteRenderer>()->sprite = &picture_;
  object().Get<BoxCollider2D>()->size = size;
  if (Object* icon = object().Child(kCloseIconName)) {
    icon->SetLocalPosition({kCloseIconFraction * size.x / 2, size.y / 2, icon->localPosition().z});
  }
}

void PromoPopupController::Hide(bool shouldUseTween) {
  const float y = bottomPosition.y - kHiddenDepthUnits;
  if (shouldUseTween) {
    // Only y is given, as sideways position and depth are to stay.
    MoveTo(object(), Axes{.y = y}, {.time = kLeavingSeconds, .ease = Ease::InOutBounce});
  } else {
    const Vec3 position = object().position();
    object().SetPosition({position.x, y, position.z});
  }
}

void PromoPopupController::OnRelease() {
  Application::OpenLink(promoURL);
  Hide(true);
}

void PromoPopupController::HandleButtonClick(ui::GenericButton& button) {
  if (button.name() == kCloseIconName) Hide(true);
}

}  // namespace game::services
