/*
 * Maps button names to settings and opens the web address found there.
 */
#include "screens/maker_pages.h"

#include <utility>

#include "engine/system/application.h"
#include "engine/system/settings.h"

namespace game::screens {
namespace {

constexpr std::pair<std::string_view, std::string_view> kSettingOfButton[] = {
    {"TwitterIcon", "firstSocialAddress"},
    {"FacebookIcon", "secondSocialAddress"},
    {"MoreGamesButton", "moreGamesAddress"},
};

}  // namespace

void OpenMakerPageOf(std::string_view buttonName) {
  for (const auto& [button, key] : kSettingOfButton) {
    // A button whose address is not set does nothing, so a build can leave any of them out.
    if (button == buttonName && Settings::IsSet(key))
      Application::OpenLink(Settings::GetString(key));
  }
}

}  // namespace game::screens
