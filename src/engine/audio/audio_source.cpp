/*
 * Ties game code to the mixer: an AudioSource checks that it is active before a sound starts, then
 * passes itself on, and the mixer holds the playing state and reads the source's fields later.
 * Clips come from a cache by name.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_file.h"
#include "engine/base/process_wide.h"
#include "engine/data/assets.h"

namespace game::inline engine {
namespace {

// Mixer multiplies each sound's volume by this.
float& listenerVolume = ProcessWide<float>(1.0f);

}  // namespace

const AudioClip* AudioClip::Load(std::string_view name) {
  return CachedAsset<AudioClip>(name, [name] {
    const std::filesystem::path path = RequireAsset("sound", name, "ogg");
    const SoundFile file(path);
    // The file is opened just to measure it: 66150 frames at a rate of 44100 give 1.5 seconds. The
    // mixer ends sounds by this length.
    return AudioClip{std::string(name), static_cast<float>(file.frames()) / file.rate(), path};
  });
}

void AudioSource::OnActivated() {
  if (playOnActivation) Play();
}

void AudioSource::Play() {
  if (isActive()) Mixer::Play(*this);
}

void AudioSource::Pause() { Mixer::Pause(*this); }
void AudioSource::Stop() { Mixer::Stop(*this); }
bool AudioSource::isPlaying() const { return Mixer::IsPlaying(*this); }

void AudioSource::PlayOneShot(const AudioClip* sound, float volumeScale) {
  if (sound && isActive()) Mixer::PlayOneShot(*this, *sound, volumeScale);
}

void AudioSource::Describe(Schema<AudioSource>& schema) {
  schema.Base<Component>()
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("playOnActivation", &AudioSource::playOnActivation);
}

float ListenerVolume() { return listenerVolume; }
// A volume of 1.5 becomes 1; negative values and NaN fail the test and become 0.
void SetListenerVolume(float volume) { listenerVolume = volume > 0 ? std::min(volume, 1.0f) : 0; }

}  // namespace game::inline engine
