/*
 * Plays one clip on an object and its descendants, blending from whatever was shown before.
 * `Begin` sets the clip and binds its tracks to channels, one for each target; `Advance` moves the
 * time, poses the channels and then calls the events passed. A channel remembers the value its
 * target had before it was animated, so a target that the next clip leaves out goes back to it.
 * Hooks and events may begin another clip in the middle of this work, so `run_` is raised by each
 * `Begin` and compared after any call that can run them.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>

#include "engine/render/tint.h"
#include "engine/scene/time.h"

namespace game::inline engine {
namespace {

Handle<Object> Descendant(Object& root, const std::string& path) {
  return path.empty() ? Handle<Object>(&root) : root.Child(path);
}

Handle<Component> ComponentOf(const Object& object, const TrackTarget& target) {
  for (Component* component : object.components()) {
    if (component->type().name == target.component) return component;
  }
  return nullptr;
}

TrackValue Get(Object& object, const TrackTarget& target) {
  switch (target.property) {
    case Property::Position:
      return {object.localPosition()};
    case Property::Rotation:
      return {object.localEulerAngles()};
    case Property::Scale:
      return {object.localScale()};
    case Property::Color: {
      const Color color = Tint::Of(object).color();
      return {Vec3(color.r, color.g, color.b)};
    }
    case Property::Alpha:
      return {Vec3(Tint::Of(object).color().a)};
    case Property::Active:
      return {.flag = object.isActiveSelf()};
    case Property::Enabled:
      // Relies on the component being there; `Bind` looks for it before it makes such a channel.
      return {.flag = ComponentOf(object, target)->enabled()};
  }
  return {};
}

void Set(Object& object, const TrackTarget& target, const TrackValue& value) {
  const Vec3 v = value.numbers;
  switch (target.property) {
    case Property::Position:
      return object.SetLocalPosition(v);
    case Property::Rotation:
      return object.SetLocalEulerAngles(v);
    case Property::Scale:
      return object.SetLocalScale(v);
    case Property::Color:
      // Colour and alpha are separate tracks on one tint, so each writes back the other's present
      // part.
      return Tint::Of(object).SetColor({v.r, v.g, v.b, Tint::Of(object).color().a});
    case Property::Alpha:
      return Tint::Of(object).SetColor(Tint::Of(object).color().WithAlpha(v.x));
    case Property::Active:
      return object.SetActive(value.flag);
    case Property::Enabled:
      return ComponentOf(object, target)->SetEnabled(value.flag);
  }
}

/// Unlike a message, this reaches an object that the clip has just switched off.
bool CallOn(const Object* receiver, std::string_view method) {
  if (!receiver) return false;
  bool taken = false;
  // `|=` does not stop at the first taker, so each component gets the call.
  for (Component* component : receiver->components()) taken |= component->Call(method);
  return taken;
}

Vec3 Blend(Property property, Vec3 from, Vec3 to, float way) {
  if (property != Property::Rotation) return glm::mix(from, to, way);
  // Turns the short way: a fade from 350 to 10 degrees about one axis passes through 0, not 180.
  // Between keys, `Track::At` mixes plain angles instead, so a track from 0 to 720 turns twice.
  return ToEuler(glm::slerp(FromEuler(from), FromEuler(to), way));
}

}  // namespace

float ClipPlayer::normalizedTime() const {
  if (!clip_) return 0;
  // A clip without length counts as finished from the start. A looping one goes past 1, as `time_`
  // is never wrapped.
  return clip_->length > 0 ? static_cast<float>(time_ / clip_->length) : 1;
}

void ClipPlayer::Begin(const Clip& clip, float seconds, float fadeSeconds) {
  clip_ = &clip;
  time_ = seconds;
  fadeSeconds_ = fadeSeconds;
  settled_ = false;
  ++run_;
  for (Channel& channel : channels_) {
    // Old channels lose their track but stay, so that `Pose` can lead them back to rest. Their
    // present values become the start of the fade.
    channel.track = nullptr;
    if (channel.object) channel.fadeStart = Get(*channel.object, channel.target);
  }
  for (const Track& track : clip.tracks) Bind(track);
}

void ClipPlayer::Bind(const Track& track) {
  const TrackTarget& target = track.target;
  if (const auto known = std::ranges::find(channels_, target, &Channel::target);
      known != channels_.end()) {
    // The channel keeps its first rest value, so a clip that interrupts another does not take a
    // half-way pose for the resting one.
    known->track = &track;
    return;
  }
  const Handle<Object> animated = Descendant(object(), target.path);
  if (!animated || (target.property == Property::Enabled && !ComponentOf(*animated, target))) {
    LogError("{}: clip \"{}\" finds nothing to animate at \"{}\"", object().path(), clip_->name,
             target.path);
    return;
  }
  // Read before the clip changes anything, this serves both as the value to return to and as the
  // start of a fade.
  const TrackValue present = Get(*animated, target);
  channels_.push_back({target, animated, &track, present, present});
}

void ClipPlayer::Advance() {
  if (!clip_) return;
  const double before = time_;
  time_ += (ignoreTimeScale ? Time::realDelta() : Time::delta()) * speed;
  // The time has already moved on, so a settled clip still gets further in `normalizedTime`
  // although nothing is posed.
  if (settled_ || time_ == before) return;
  const int run = run_;
  Pose();
  // If a hook began another clip during the pose, `before` belongs to the old one and its events
  // are dropped.
  if (run == run_) CallEvents(before, time_);
}

void ClipPlayer::Pose() {
  // A looping clip of 1 second at 2.5 shows 0.5, while one that does not loop holds its end. At
  // exactly its length, a looping clip still shows its last key.
  const auto seconds = static_cast<float>(time_ > clip_->length && clip_->loop
                                              ? std::fmod(time_, clip_->length)
                                              : std::min<double>(time_, clip_->length));
  const float way = time_ < fadeSeconds_ ? static_cast<float>(time_ / fadeSeconds_) : 1;
  // Has to be past the length, not just at it: `CallEvents` leaves out its upper limit, so an
  // event at the very end is called on the step that goes beyond.
  settled_ = !clip_->loop && time_ > clip_->length && way == 1;

  // Switching an object on or off runs hooks, and they may begin another clip.
  const int run = run_;
  // By index, because a hook's `Begin` may add channels and move the vector's storage. The
  // references into it are not used again once `run_` has changed.
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    const auto& [target, animated, track, rest, fadeStart] = channels_[i];
    if (!animated) continue;
    TrackValue value = track ? track->At(seconds) : rest;
    if (way < 1) value.numbers = Blend(target.property, fadeStart.numbers, value.numbers, way);
    Set(*animated, target, value);
    if (run != run_) return;
  }
  // With the fade over, channels without a track are back at rest and can go. A later clip then
  // reads the rest value afresh.
  if (way == 1) std::erase_if(channels_, [](const Channel& channel) { return !channel.track; });
}

// Calls the events from `from` up to but not including `to`, so that one on the border of two
// steps is called once. On a looping clip of 1 second, a step from 0.9 to 1.1 calls an event at
// 0.95 in lap 0 and one at 0 in lap 1.
void ClipPlayer::CallEvents(double from, double to) {
  // Held by reference, since an event may change `clip_` before its name is needed for the log.
  const Clip& clip = *clip_;
  const int run = run_;
  const auto lapAt = [&](double time) { return clip.loop ? std::floor(time / clip.length) : 0; };
  // An event at the very end of the lap before may lie just at `from`.
  for (double lap = std::max(lapAt(from) - 1, 0.0); lap <= lapAt(to); ++lap) {
    for (const Clip::Cue& event : clip.events) {
      const double time = lap * clip.length + event.time;
      if (time < from || time >= to) continue;
      if (!CallOn(Descendant(object(), event.path), event.method)) {
        LogError("{}: nothing takes the event {} of clip \"{}\"", object().path(), event.method,
                 clip.name);
      }
      // The event began another clip, so the rest of this one's events no longer apply.
      if (run != run_) return;
    }
  }
}

void ClipPlayer::Describe(Schema<ClipPlayer>& schema) {
  schema.Field("ignoreTimeScale", &ClipPlayer::ignoreTimeScale).Field("speed", &ClipPlayer::speed);
}

}  // namespace game::inline engine
