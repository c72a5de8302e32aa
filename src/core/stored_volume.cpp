/*
 * Reads both volume settings through one helper, which tells a missing key from an unreadable
 * value and holds the rest to the range.
 */
#include "core/stored_volume.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/system/preferences.h"

namespace game::core {
namespace {

float StoredVolume(std::string_view key, float unset, float unreadable) {
  if (!Preferences::Has(key)) return unset;
  // A value of another type reads as the fallback.
  const float volume = Preferences::GetFloat(key, unreadable);
  // NaN must be caught first, because the clamp would not turn it into a number. A stored 1.7
  // becomes 1.
  return std::isnan(volume) ? unreadable : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

float StoredSoundVolume(float unset) {
  return StoredVolume(kSoundVolumeKey, unset, kDefaultSoundVolume);
}

float StoredMusicVolume(float unset) {
  return StoredVolume(kMusicVolumeKey, unset, kDefaultMusicVolume);
}

}  // namespace game::core
