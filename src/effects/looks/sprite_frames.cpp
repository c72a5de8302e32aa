/*
 * Loads lists of sprites and steps through them by time. Play chooses the animation, OnFrame adds
 * up milliseconds and moves _frame on, and UpdateWithFrameData brings that number into range and
 * shows its sprite. An animation that has run out stays current, so asking for it again with
 * ResetIfNew leaves it finished, while after Stop the same request starts it from the first frame.
 */
#include "effects/looks/sprite_frames.h"

#include <algorithm>

#include "engine/data/assets.h"
#include "engine/scene/time.h"

namespace game::effects {
namespace {

constexpr float kMsPerSecond = 1000;

}  // namespace

const SpriteFrameAnimation* SpriteFrameAnimation::Load(std::string_view name) {
  return CachedAsset<SpriteFrameAnimation>(name, [name] {
    const std::filesystem::path file = RequireAsset("sprite_frames", name, "xml");
    auto animation = Read<SpriteFrameAnimation>(DataNode::Load(file));
    animation.name = file.stem();
    return animation;
  });
}

void SpriteFrameAnimation::Describe(Schema<SpriteFrameAnimation>& schema) {
  schema.Field("loop", &SpriteFrameAnimation::loop)
      .Field("frameDuration", &SpriteFrameAnimation::frameDuration)
      .Field("frames", &SpriteFrameAnimation::frames);
}

void SpriteFrameAnimator::OnBegin() {
  if (_playOnStart) Play(_startAnimation);
}

void SpriteFrameAnimator::Play(std::string_view name, SpriteFrameAnimationResetOption resetOption) {
  using enum SpriteFrameAnimationResetOption;
  const auto found = std::ranges::find_if(
      _animations, [name](const auto* animation) { return animation && animation->name == name; });
  if (found == _animations.end()) return Stop();

  // The comparison needs the previous animation, so it comes before the assignment below.
  if (resetOption == ResetAlways || (resetOption == ResetIfNew && *found != _currentAnimation)) {
    _frame = 0;
    _timer = 0;
  }
  _currentAnimation = *found;
  UpdateWithFrameData();
}

void SpriteFrameAnimator::Stop(int stopOnIndex) {
  if (!_currentAnimation) return;
  _frame = stopOnIndex;
  // Shown first, because Stop() drops the animation that the sprite is read from.
  UpdateWithFrameData();
  Stop();
}

bool SpriteFrameAnimator::isAnimationComplete() const {
  if (!_currentAnimation) return true;
  return !_currentAnimation->loop && _frame >= lastFrame() &&
         _timer >= _currentAnimation->frameDuration;
}

void SpriteFrameAnimator::UpdateWithFrameData() {
  // An empty list would give the clamp an upper bound of -1, below its lower one, which is
  // undefined.
  if (!_currentAnimation || _currentAnimation->frames.empty()) return;
  _frame = std::clamp(_frame, 0, lastFrame());
  object().Get<SpriteRenderer>()->sprite = _currentAnimation->frames[_frame];
}

void SpriteFrameAnimator::OnFrame() {
  if (isAnimationComplete()) return;
  _timer += Time::delta() * kMsPerSecond;
  // Returning here leaves a finished animation its full timer, by which isAnimationComplete goes
  // on recognising it.
  if (_timer < _currentAnimation->frameDuration || isAnimationComplete()) return;
  // The excess carries over: with a duration of 120, a timer of 130 leaves 10 towards the next
  // sprite.
  _timer -= _currentAnimation->frameDuration;
  _frame = _frame < lastFrame() ? _frame + 1 : 0;
  UpdateWithFrameData();
}

void SpriteFrameAnimator::Describe(Schema<SpriteFrameAnimator>& schema) {
  using Self = SpriteFrameAnimator;
  schema.Field("_animations", &Self::_animations)
      .Field("_startAnimation", &Self::_startAnimation)
      .Field("_playOnStart", &Self::_playOnStart)
      .Method("Play", static_cast<void (Self::*)(const std::string&)>(&Self::Play))
      .Method("Stop", static_cast<void (Self::*)()>(&Self::Stop));
}

}  // namespace game::effects
