// A volume as the preferences hold it, which anything may have written.
#pragma once

#include <string_view>

namespace game::core {

/// The stored volume, held to 0 … 1; the fallback when none is stored or it is no number.
float StoredVolume(std::string_view key, float fallback);

}  // namespace game::core
