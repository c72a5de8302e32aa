/*
 * Registers the component classes of this folder with the engine, as template arguments in four
 * calls. A new class that scenes or prefabs are to name has to be added to one of the lists.
 */
#include "services/components.h"

#include "services/ads/ad_mob_controller.h"
#include "services/ads/ads_controller.h"
#include "services/ads/inert_adapters.h"
#include "services/ads/local_ad_network.h"
#include "services/consent/gdpr_dialog_controller.h"
#include "services/game_services/game_services_manager.h"
#include "services/needs_setting.h"
#include "services/promo_popup_controller.h"
#include "services/sharing.h"
#include "services/store/policy_link.h"
#include "services/store/rate_prompt.h"

namespace game::services {

void RegisterComponents() {
  // The engine:: is needed: the plain name would find this very function, which is not a template.
  engine::RegisterComponents<AdMobController, AdsController, RewardAdListener, SampleAd,
                             SampleBanner>();
  // Just the concrete adapters are listed. Their shared bases are left out, and so is
  // QVAdsSettings, which is no component.
  engine::RegisterComponents<AdBuddizController, AdColonyController, AmazonAdController,
                             ChartboostController, FBAdController, HeyZapController, IAdController,
                             RevMobController, RevMobListener, VideoNetworkAdsController>();
  engine::RegisterComponents<GDPRDialog, GDPRDialogController, PolicyLink, RateDialog,
                             RateDialogChecker, RateDialogController>();
  engine::RegisterComponents<FBShareButton, GameCircleProxy, GameServicesManager, NeedsSetting,
                             PromoPopupController, ShareButton, ShareController,
                             TwitterShareButton>();
}

}  // namespace game::services
