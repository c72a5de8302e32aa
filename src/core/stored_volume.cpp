#include "core/stored_volume.h"

#include <algorithm>
#include <cmath>

#include "engine/system/preferences.h"

namespace game::core {

float StoredVolume(std::string_view key, float fallback) {
  const float volume = Preferences::GetFloat(key, fallback);
  return std::isnan(volume) ? fallback : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace game::core
