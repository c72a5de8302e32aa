/*
 * Plays background sound in three independent ways. The looping component keeps one channel for
 * each clip, under the same index in both lists, and tests a channel before it reuses or stops it.
 * The random component lives on delayed calls, where each play schedules its successor. The
 * options component outlives scene changes and imposes its volume on its own source every frame.
 */
#include "core/sound_playback.h"

#include "core/sound_fx_manager.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace game::core {
namespace {

constexpr float kUnmutedVolume = 0.25f;

}  // namespace

void LoopingSoundPlayback::OnBegin() {
  if (shouldAutostart) Play();
}

void LoopingSoundPlayback::Play() {
  SoundFxManager* player = SoundFxManager::GetInstance();
  if (!player) return;
  audioSources.resize(sounds.size());
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    // A second Play leaves running loops alone and restarts only the clips that have lost their
    // channel.
    if (!HoldsChannel(i)) audioSources[i] = player->Loop(sounds[i], 1);
  }
}

void LoopingSoundPlayback::Stop() {
  for (std::size_t i = 0; i < audioSources.size(); ++i) {
    if (HoldsChannel(i)) audioSources[i]->Stop();
  }
  audioSources.clear();
}

bool LoopingSoundPlayback::HoldsChannel(std::size_t slot) const {
  const PooledAudioSource* channel = audioSources[slot];
  // Channels are pooled, so this one may loop another clip by now. Without the clip test, Stop
  // would silence a sound that belongs to someone else.
  return channel && channel->IsLooping() && channel->audioSource->clip == sounds.at(slot);
}

void LoopingSoundPlayback::Describe(Schema<LoopingSoundPlayback>& schema) {
  schema.Base<Component>()
      .Field("sounds", &LoopingSoundPlayback::sounds)
      .Field("shouldAutostart", &LoopingSoundPlayback::shouldAutostart);
}

void RandomDelaySoundPlayback::OnBegin() {
  // Each call starts a chain that renews itself, and the initial delay adds one more: three clips
  // make four chains, so four plays every five seconds at the default delays.
  for (std::size_t i = 0; i < sounds.size(); ++i) PlayAfterRandomDelay();
  CallAfter(initialDelayInSeconds, &RandomDelaySoundPlayback::PlaySound);
}

void RandomDelaySoundPlayback::PlaySound() {
  // Unqualified, the name would find this method instead of the free function.
  core::PlaySound(Random().Pick(sounds));
  PlayAfterRandomDelay();
}

void RandomDelaySoundPlayback::PlayAfterRandomDelay() {
  CallAfter(Random().Float(minDelayInSeconds, maxDelayInSeconds),
            &RandomDelaySoundPlayback::PlaySound);
}

void RandomDelaySoundPlayback::Describe(Schema<RandomDelaySoundPlayback>& schema) {
  schema.Base<Component>()
      .Field("sounds", &RandomDelaySoundPlayback::sounds)
      .Field("minDelayInSeconds", &RandomDelaySoundPlayback::minDelayInSeconds)
      .Field("maxDelayInSeconds", &RandomDelaySoundPlayback::maxDelayInSeconds)
      .Field("initialDelayInSeconds", &RandomDelaySoundPlayback::initialDelayInSeconds);
}

void SoundOptions::OnBegin() {
  // Has to precede the load, so that the object outlives the scene it began in.
  object().KeepAcrossScenes();
  isMuted = false;
  Scenes::Load("menu");
}

void SoundOptions::OnFrame() {
  if (Input::Released(Key::M)) isMuted = !isMuted;
  if (AudioSource* source = object().Get<AudioSource>())
    source->volume = isMuted ? 0 : kUnmutedVolume;
}

}  // namespace game::core
