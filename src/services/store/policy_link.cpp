/*
 * Turns button clicks, canvas calls and the consent dialog's message into opened pages. Both
 * policies go through one helper that chooses between the site and the shipped page, while the
 * rating link is left to the rate checker.
 */
#include "services/store/policy_link.h"

#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "services/consent/gdpr_dialog_controller.h"
#include "services/server.h"
#include "services/store/rate_prompt.h"
#include "ui/buttons/generic_button.h"

namespace game::services {
namespace {

void OpenPolicy(std::string_view page) {
  const std::string url = UrlUnder("appsSiteAddress", fmt::format("/links/{}.html", page));
  // For "ads" this opens the site's /links/ads.html, or page:ads when no site is set.
  Application::OpenLink(url.empty() ? fmt::format("page:{}", page) : url);
}

}  // namespace

void PolicyLink::OpenLink() { OpenPolicy("policy"); }

void PolicyLink::OpenGDPRLink() { OpenPolicy("ads"); }

void PolicyLink::OpenRateLink() { RateDialogChecker::GoToStore(); }

void PolicyLink::OnGDPRLearnMoreClicked() {
  // Find picks one instance, and the others ignore the message.
  if (Find<PolicyLink>() == this) OpenGDPRLink();
}

void PolicyLink::HandleButtonClick(ui::GenericButton& button) {
  if (GDPRDialogController::isVisible) return;
  // The two tests are independent, so a name with both words opens both.
  if (Contains(button.name(), "Privacy")) OpenLink();
  if (Contains(button.name(), "Rate")) OpenRateLink();
}

void PolicyLink::Describe(Schema<PolicyLink>& schema) {
  schema.Method("NonStaticOpenPrivacyPolicyLink", &PolicyLink::NonStaticOpenPrivacyPolicyLink)
      .Method("NonStaticOpenGDPRLink", &PolicyLink::NonStaticOpenGDPRLink)
      .Method("NonStaticOpenRateLink", &PolicyLink::NonStaticOpenRateLink)
      .Method("OnGDPRLearnMoreClicked", &PolicyLink::OnGDPRLearnMoreClicked);
}

}  // namespace game::services
