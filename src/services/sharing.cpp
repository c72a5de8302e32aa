/*
 * Buttons look up the scene's share controller when clicked or activated, and the network buttons
 * deactivate themselves when it is absent or reports its service unavailable.
 */
#include "services/sharing.h"

#include "core/sound_fx_manager.h"
#include "engine/scene/world.h"

namespace game::services {

void ShareController::Describe(Schema<ShareController>& schema) {
  schema.Method("SetMessage", &ShareController::SetMessage);
}

void ShareButton::InvokeClickHandler() {
  core::PlayClickSound();
  // The click sounds even without a controller.
  if (const auto sharing = Find<ShareController>()) Share(*sharing);
}

void FBShareButton::OnActivated() {
  const auto sharing = Find<ShareController>();
  if (!sharing || !sharing->IsFBShareServiceAvailable()) SetActive(false);
}

void TwitterShareButton::OnActivated() {
  const auto sharing = Find<ShareController>();
  if (!sharing || !sharing->IsTwitterShareServiceAvailable()) SetActive(false);
}

}  // namespace game::services
