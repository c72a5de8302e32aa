/*
 * Keeps a list of the sounds under way and works out from the real clock how far each has come, so
 * sounds end on time without a device. Play and PlayOneShot add to the list. Pausing and the
 * frame's Update go through CatchUp, which settles the elapsed time before it takes over new
 * settings. Sounds whose source is gone must leave the list before their settings are read, as
 * those come through the source's handle.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/base/process_wide.h"
#include "engine/scene/time.h"

namespace game::inline engine {
namespace {

// The floor keeps pitch above 0, as the device requires, so an unpaused sound moves towards its
// end.
constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 3;

/// Unlike std::clamp, this also keeps out NaN.
float Within(float value, float low, float high) {
  return value > low ? std::min(value, high) : low;
}

struct Sound {
  SoundId id = 0;
  Handle<const AudioSource> source;
  const AudioClip* clip = nullptr;
  bool isOneShot = false;
  float volumeScale = 1;
  bool paused = false;
  bool hasLooped = false;
  double position = 0;
  /// The real time at which `position` held.
  double clock = Time::realNow();
  // The settings in force since `clock`, kept up even when there is no device.
  SoundSettings onDevice;

  SoundSettings settings() const {
    // A source at 0.8 with a scale of 0.5 and a listener at 0.5 gives 0.2.
    return {.volume = Within(source->volume * volumeScale, 0, 1) * ListenerVolume(),
            .pitch = Within(source->pitch, kLowestPitch, kHighestPitch),
            .loop = source->loop && !isOneShot,
            .paused = paused};
  }
};

struct State {
  AudioDevice* device = nullptr;
  std::vector<Sound> sounds;
  SoundId lastId = 0;
};

State& state = ProcessWide<State>();

void Start(Sound sound) {
  // Ids begin at 1 and rise, so a device never sees one twice.
  sound.id = ++state.lastId;
  sound.onDevice = sound.settings();
  if (state.device) state.device->Start(sound.id, *sound.clip, sound.onDevice);
  state.sounds.push_back(std::move(sound));
}

/// Brings the position and the device up to the present.
void CatchUp(Sound& sound) {
  // The time since `clock` passed under the old settings, so their pitch and pause count: 2
  // seconds at pitch 1.5 add 3.
  if (!sound.onDevice.paused)
    sound.position += (Time::realNow() - sound.clock) * sound.onDevice.pitch;
  sound.clock = Time::realNow();
  sound.hasLooped |= sound.onDevice.loop;

  const SoundSettings settings = sound.settings();
  // At 2.5 seconds in a clip of 2, a loop goes on from 0.5, which keeps it from counting as ended.
  if (settings.loop) sound.position = std::fmod(sound.position, sound.clip->length);
  if (settings != sound.onDevice && state.device) state.device->Adjust(sound.id, settings);
  sound.onDevice = settings;
}

template <class Test>
void StopEach(Test test) {
  std::erase_if(state.sounds, [&](const Sound& sound) {
    if (!test(sound)) return false;
    if (state.device) state.device->Stop(sound.id);
    return true;
  });
}

void SetPaused(const AudioSource& source, bool paused) {
  for (Sound& sound : state.sounds) {
    if (sound.source != &source) continue;
    // CatchUp still goes by `onDevice.paused`, so the time before this change is counted
    // correctly.
    sound.paused = paused;
    CatchUp(sound);
  }
}

/// What the source plays through Play; null when that has ended.
const Sound* MainSoundOf(const AudioSource& source) {
  for (const Sound& sound : state.sounds) {
    // Play stops the old main sound before it starts another, so there is at most one.
    if (sound.source == &source && !sound.isOneShot) return &sound;
  }
  return nullptr;
}

}  // namespace

std::vector<AudibleSound> Mixer::Sounding() {
  std::vector<AudibleSound> audible;
  for (const Sound& sound : state.sounds) {
    if (!sound.source || sound.paused) continue;
    const SoundSettings settings = sound.settings();
    audible.push_back(
        {sound.clip->name, settings.volume, settings.pitch, settings.loop, sound.position});
  }
  return audible;
}

void Mixer::SetDevice(AudioDevice* device) {
  // The old device is told to stop its sounds while it is still set; none carry over to the new
  // one.
  StopEach([](const Sound&) { return true; });
  state.device = device;
}

void Mixer::Update() {
  // This comes first because CatchUp would throw on an empty source handle.
  StopEach([](const Sound& sound) { return !sound.source; });
  for (Sound& sound : state.sounds) CatchUp(sound);

  // The device runs a little behind, so it is left to play a sound's tail by itself. The exception
  // is a former loop, for which it may have queued the next round already.
  const auto hasEnded = [](const Sound& sound) { return sound.position >= sound.clip->length; };
  StopEach([&](const Sound& sound) { return hasEnded(sound) && sound.hasLooped; });
  std::erase_if(state.sounds, hasEnded);

  if (state.device) state.device->Update();
}

void Mixer::Play(const AudioSource& source) {
  const Sound* main = MainSoundOf(source);
  // Only a paused sound of the same clip is resumed. Otherwise the old one stops, and a null clip
  // starts nothing.
  if (!main || !main->paused || main->clip != source.clip) {
    StopEach([&](const Sound& sound) { return sound.source == &source && !sound.isOneShot; });
    if (source.clip) Start({.source = &source, .clip = source.clip});
  }
  // Also resumes the source's paused one-shots.
  SetPaused(source, false);
}

void Mixer::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) {
  Start({.source = &source, .clip = &clip, .isOneShot = true, .volumeScale = volumeScale});
}

void Mixer::Pause(const AudioSource& source) { SetPaused(source, true); }

void Mixer::Stop(const AudioSource& source) {
  StopEach([&](const Sound& sound) { return sound.source == &source; });
}

bool Mixer::IsPlaying(const AudioSource& source) {
  const Sound* main = MainSoundOf(source);
  return main && !main->paused;
}

}  // namespace game::inline engine
