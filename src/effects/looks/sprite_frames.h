// Animation by showing one sprite after another. Each list of sprites is a file under
// sprite_frames/, and is played by the name of that file:
//
//   <SpriteFrameAnimation loop="true" frameDuration="120" frames="effects/bird_1, effects/bird_2"/>
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"

namespace game::effects {

struct SpriteFrameAnimation {
  std::string name;
  bool loop = false;
  float frameDuration = 15;  ///< Milliseconds.
  std::vector<const Sprite*> frames;

  static const SpriteFrameAnimation* Load(std::string_view name);
  static void Describe(Schema<SpriteFrameAnimation>& schema);
};

/// When playing an animation goes back to its first frame.
enum class SpriteFrameAnimationResetOption { DontReset, ResetIfNew, ResetAlways };

/// Plays its animations on its sprite renderer, one step a frame at most. A frame number that the
/// animation does not have stands for the nearest that it has.
class SpriteFrameAnimator : public Component {
 public:
  void OnBegin() override;
  void OnFrame() override;

  /// An unknown name stops the animator.
  void Play(const std::string& name) { Play(name, SpriteFrameAnimationResetOption::ResetIfNew); }
  void Play(std::string_view name, SpriteFrameAnimationResetOption resetOption);
  /// The sprite that is showing stays.
  void Stop() { _currentAnimation = nullptr; }
  void Stop(int stopOnIndex);

  /// Nothing is playing, or the last frame of an animation that does not loop has had its time.
  bool isAnimationComplete() const;
  /// Shows the current frame.
  void UpdateWithFrameData();

  static void Describe(Schema<SpriteFrameAnimator>& schema);

 private:
  int lastFrame() const { return static_cast<int>(_currentAnimation->frames.size()) - 1; }

  std::vector<const SpriteFrameAnimation*> _animations;
  std::string _startAnimation;
  bool _playOnStart = false;

  const SpriteFrameAnimation* _currentAnimation = nullptr;
  int _frame = 0;
  float _timer = 0;  ///< Milliseconds for which the frame has shown.
};

}  // namespace game::effects
