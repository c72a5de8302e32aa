/*
 * Fades a sprite in or out each frame, following whether the nearest section above it is visible.
 * The collider switches at once, without waiting for the fade.
 */
#include "ui/dialogs/modal_backdrop.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace game::ui {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

void ModalBackdrop::OnCreated() {
  for (Object* at = object().parent(); at && !section_; at = at->parent()) {
    section_ = at->Get<SectionController>();
  }
  Apply(0, false);
}

void ModalBackdrop::OnLateFrame() {
  // Without a section above it, the backdrop always shows.
  const bool isShown = !section_ || section_->IsVisible();
  // Scaled by `opacity`, so a full fade takes 0.2 seconds at any setting: with 0.6, a frame of
  // 0.02 seconds moves alpha by 0.06.
  const float step = opacity * Time::realDelta() / kFadeSeconds;
  Apply(std::clamp(alpha_ + (isShown ? step : -step), 0.0f, opacity), isShown);
}

void ModalBackdrop::Apply(float alpha, bool takesPresses) {
  alpha_ = alpha;
  const Handle<SpriteRenderer> sprite = object().Get<SpriteRenderer>();
  sprite->color.a = alpha;
  sprite->SetEnabled(alpha > 0);
  object().Get<Collider>()->SetEnabled(takesPresses);
}

void ModalBackdrop::Describe(Schema<ModalBackdrop>& schema) {
  schema.Base<Component>().Field("opacity", &ModalBackdrop::opacity);
}

}  // namespace game::ui
