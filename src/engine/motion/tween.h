// Tweens: values that glide to a target over time. Every component is a Tweener.
//
//   ScaleTo(object(), grown, {.time = 0.05f, .ease = Ease::InSine, .onComplete = [this] { ... }});
//
// A tween runs on an object, stands while that object is inactive, and ends with it or with the
// component that started it. A new move, scale or rotate tween replaces the running one of its kind
// on that object, whose completion then never runs. Start values are read when the delay is over.
// A completion may start and stop tweens.
#pragma once

#include <functional>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/motion/ease.h"

namespace game::inline engine {

class Object;

enum class Loop { None, PingPong };

struct TweenOptions {
  float time = 1;   ///< Seconds.
  float delay = 0;  ///< Seconds.
  Ease ease = Ease::OutExpo;
  Loop loop = Loop::None;
  bool ignoreTimeScale = false;
  std::function<void()> onComplete;
};

/// A target for some axes only; the tween leaves the others alone.
struct Axes {
  std::optional<float> x, y, z;
};

class Tweener : public Referent {
 public:
  /// To a world position.
  void MoveTo(Object& target, Vec3 position, TweenOptions options = {});
  void MoveTo(Object& target, Axes position, TweenOptions options = {});
  /// To a local scale.
  void ScaleTo(Object& target, Vec3 scale, TweenOptions options = {});
  void ScaleTo(Object& target, Axes scale, TweenOptions options = {});
  /// To world Euler angles, each the short way round.
  void RotateTo(Object& target, Vec3 degrees, TweenOptions options = {});
  /// Shakes the local scale by up to `amount` and lets it settle where it was. Has no ease, and
  /// counts as a scale tween.
  void PunchScale(Object& target, Vec3 amount, TweenOptions options = {});

  /// Hands each value on the way to `update`. Any number of these run side by side.
  void ValueTo(Object& target, float from, float to, std::function<void(float)> update,
               TweenOptions options = {});
  void ValueTo(Object& target, Color from, Color to, std::function<void(Color)> update,
               TweenOptions options = {});
};

/// Ends every tween on the object where it is, without its completion.
void StopTweens(const Object& target);
/// Whether a tween on the object has yet to end.
bool IsTweening(const Object& target);

/// The main loop's call, once a frame.
void AdvanceTweens();

}  // namespace game::inline engine
