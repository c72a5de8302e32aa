// A volume as the preferences hold it, which anything may have written.
#pragma once

#include <string_view>

namespace game::core {

inline constexpr std::string_view kSoundVolumeKey = "soundVolume";
inline constexpr std::string_view kMusicVolumeKey = "musicVolume";

/// What the sound effects start with, and what a stored volume of theirs that is no number means.
inline constexpr float kDefaultSoundVolume = 1;
/// The same for the music.
inline constexpr float kDefaultMusicVolume = 0.5f;

/// The stored volume, held to 0 … 1: `unset` when none is stored, and the default above when what
/// is stored is no number.
float StoredSoundVolume(float unset = kDefaultSoundVolume);
float StoredMusicVolume(float unset = kDefaultMusicVolume);

}  // namespace game::core
