/*
 * Plays one clip at a time on top of `ClipPlayer`, which keeps the time and sets the poses. `Play`
 * looks the clip up and begins it, `OnFrame` advances it, and `playing_` decides whether frames
 * have any effect. A clip that has settled stops itself.
 */
#include "engine/animation/animation.h"

namespace game::inline engine {

const Clip* Animation::ClipNamed(std::string_view name) const {
  for (const Clip* clip : clips) {
    if (clip && (name.empty() || clip->name == name)) return clip;
  }
  LogError("{} has no animation clip \"{}\"", object().path(), name);
  return nullptr;
}

void Animation::Play(std::string_view name) {
  const Clip* wanted = ClipNamed(name);
  // Asking for the clip that is already playing changes nothing; after a stop the same clip starts
  // again from 0.
  if (!wanted || (playing_ && wanted == clip())) return;
  playing_ = true;
  Begin(*wanted);
  // A disabled player leaves the objects alone until it runs again.
  if (enabled()) Pose();
}

void Animation::Rewind() {
  if (clip()) Begin(*clip());
}

void Animation::Sample(std::string_view name, float seconds) {
  Stop();
  if (const Clip* wanted = ClipNamed(name)) {
    Begin(*wanted, seconds);
    Pose();
  }
}

float Animation::LengthOf(std::string_view name) const {
  const Clip* wanted = ClipNamed(name);
  return wanted ? wanted->length : 0;
}

void Animation::OnActivated() {
  if (playOnActivation && !playing_) Play();
}

void Animation::OnDeactivated() {
  // Disabling the component alone keeps `playing_`, so the clip goes on from the same time once it
  // is enabled.
  if (!object().isActive()) Stop();
}

void Animation::OnFrame() {
  if (!playing_) return;
  Advance();
  // Checked after `Advance`, so the last pose is set and the last events are called before the
  // clip stops.
  if (isSettled()) Stop();
}

void Animation::Describe(Schema<Animation>& schema) {
  schema.Base<ClipPlayer>()
      .Field("clips", &Animation::clips)
      .Field("playOnActivation", &Animation::playOnActivation);
}

}  // namespace game::inline engine
