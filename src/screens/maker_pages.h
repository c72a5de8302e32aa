// The maker's pages on the web, whose addresses are settings.
#pragma once

#include <string_view>

namespace game::screens {

/// Opens the page that "TwitterIcon", "FacebookIcon" or "MoreGamesButton" stands for, if its
/// address is set. Any other name opens nothing.
void OpenMakerPageOf(std::string_view buttonName);

}  // namespace game::screens
