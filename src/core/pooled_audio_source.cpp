/*
 * Plays one clip at a time on one audio source and tracks whether the channel may be reused.
 * Single plays and loops both start in Begin, which stops the former sound first. A single play
 * then schedules its own release, while a loop stays busy until it is stopped or faded out.
 */
#include "core/pooled_audio_source.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace game::core {
namespace {

/// How long a channel stays busy after its clip's end, which leaves room for a lowered pitch.
constexpr float kReleaseSeconds = 0.5f;
// A fade from full volume lasts 8 seconds.
constexpr float kFadePerSecond = 0.125f;

}  // namespace

void PooledAudioSource::Init() {
  if (!audioSource) audioSource = &object().Add<AudioSource>();
}

void PooledAudioSource::Play(const AudioClip* clip, float volume) {
  audioSource->volume = volume;
  audioSource->pitch = 1;
  PlayOnly(clip);
}

void PooledAudioSource::PlayOnly(const AudioClip* clip) {
  if (!clip) return;
  Begin(clip, false);
  // Scheduled after Begin, whose Stop cancels pending calls; the other order would leave the
  // channel busy. A 2-second clip frees it after 2.5 seconds.
  CallAfter(clip->length + kReleaseSeconds, &PooledAudioSource::OnDonePlaying);
}

void PooledAudioSource::Loop(const AudioClip* clip, float volume) {
  if (!clip) return;
  audioSource->volume = volume;
  audioSource->pitch = 1;
  Begin(clip, true);
}

void PooledAudioSource::Begin(const AudioClip* clip, bool loop) {
  Stop();
  isAvailable = false;
  audioSource->clip = clip;
  audioSource->loop = loop;
  audioSource->Play();
}

void PooledAudioSource::Pause(bool shouldPause) {
  if (shouldPause) {
    audioSource->Pause();
  } else if (!audioSource->isPlaying()) {
    audioSource->Play();
  }
}

void PooledAudioSource::FadeOut() {
  StopRoutines();
  StartRoutine(&PooledAudioSource::Fade);
}

Routine PooledAudioSource::Fade() {
  while (audioSource->volume > 0) {
    audioSource->volume = std::max(audioSource->volume - kFadePerSecond * Time::delta(), 0.0f);
    co_await NextFrame();
  }
  Stop();
}

void PooledAudioSource::Stop() {
  CancelCalls();
  StopRoutines();
  isAvailable = true;
  // The clip stays on the source, so clearing this flag is what makes IsLooping false.
  audioSource->loop = false;
  audioSource->Stop();
}

void PooledAudioSource::OnDonePlaying() {
  Stop();
  audioSource->clip = nullptr;
  audioSource->pitch = 1;
}

void PooledAudioSource::Describe(Schema<PooledAudioSource>& schema) {
  schema.Base<Component>().Field("audioSource", &PooledAudioSource::audioSource);
}

}  // namespace game::core
