// PolicyLink: opens the privacy policy, the ads policy and the game's page in the store.
//
// With no apps site in the settings, the two policies are the pages that ship with the game.
#pragma once

#include "ui/buttons/button_handler.h"

namespace game::services {

class PolicyLink : public ui::IButtonHandler {
 public:
  /// The privacy policy.
  static void OpenLink();
  /// The ads policy.
  static void OpenGDPRLink();
  /// The player counts as having rated the game, whether or not the store opens.
  static void OpenRateLink();

  /// The same three, for canvas buttons.
  void NonStaticOpenPrivacyPolicyLink() { OpenLink(); }
  void NonStaticOpenGDPRLink() { OpenGDPRLink(); }
  void NonStaticOpenRateLink() { OpenRateLink(); }

  /// The consent dialog's message. However many receive it, the page opens once.
  void OnGDPRLearnMoreClicked();
  /// Goes by "Privacy" and "Rate" in the button's name, unless the consent dialog shows.
  void HandleButtonClick(ui::GenericButton& button) override;

  static void Describe(Schema<PolicyLink>& schema);
};

}  // namespace game::services
