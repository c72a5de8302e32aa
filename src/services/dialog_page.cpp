/*
 * Switches a page on or off by setting two opposite animator parameters and remembering which was
 * asked for last. Hiding does not deactivate the object, so its animation can still play.
 */
#include "services/dialog_page.h"

namespace game::services {

void DialogPage::OnCreated() {
  if (!animator) animator = object().Get<Animator>();
}

void DialogPage::Show() {
  object().SetActive(true);
  isShown_ = true;
  SetParameters(true, false);
}

void DialogPage::Hide() {
  isShown_ = false;
  SetParameters(false, true);
}

void DialogPage::ResetAnimationParameters() { SetParameters(false, false); }

void DialogPage::SetParameters(bool on, bool off) {
  // A page without an animator still keeps isShown up to date.
  if (!animator) return;
  animator->SetBool("On", on);
  animator->SetBool("Off", off);
}

void DialogPage::Describe(Schema<DialogPage>& schema) {
  schema.Field("animator", &DialogPage::animator)
      .Method("ResetAnimationParameters", &DialogPage::ResetAnimationParameters);
}

}  // namespace game::services
