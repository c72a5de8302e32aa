/*
 * Keeps one process-wide list of running tweens and moves each of them on once a frame. A Tweener
 * method packs its work into a function that reads the start values and returns another that sets
 * the thing at a given fraction; the first is called when the delay is over, the second on every
 * running frame. Ending a tween only marks it, and the frame's pass removes marked ones last, so
 * callbacks may start and stop tweens while the list is being walked.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/base/guard.h"
#include "engine/base/process_wide.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace game::inline engine {
namespace {

// Elapsed time is a sum of rounded steps, so a tween this close to its end counts as finished
// instead of taking one more frame.
constexpr double kToleranceSeconds = 1e-5;

enum class Kind { Value, Move, Scale, Rotate };

/// Puts the tweened thing at a fraction of its way.
using Apply = std::function<void(float)>;

struct Tween {
  Handle<Referent> owner;
  Handle<Object> target;
  Kind kind;
  TweenOptions options;
  /// Reads the start values.
  std::function<Apply()> begin;
  /// A punch that gives way to another tween first returns to rest, so punches do not add up.
  bool endsWhenReplaced = false;

  Apply apply;
  long startFrame = Time::frameCount();
  double elapsed = 0;
  bool isOver = false;

  bool isLive() const { return !isOver && owner && target; }

  void Advance() {
    const float step = options.ignoreTimeScale ? Time::realDelta() : Time::delta();
    // A tween does not move in the frame that started it, so its first step does not include time
    // from before it existed.
    if (step == 0 || startFrame == Time::frameCount() || !target->isActive()) return;
    elapsed += step;
    const double running = elapsed - options.delay;
    if (running < 0) return;
    if (!apply) apply = begin();

    // This branch has no end: the tween runs until it is stopped, replaced or loses its owner or
    // target. With time = 2 and running = 3, laps is 1.5: the eased half of an odd lap, taken
    // backwards. A time of 0 would divide by zero, so it falls through and completes at once.
    if (options.loop == Loop::PingPong && options.time > 0) {
      const double laps = running / options.time;
      const float along = Eased(options.ease, static_cast<float>(std::fmod(laps, 1)));
      apply(std::fmod(laps, 2) < 1 ? along : 1 - along);
    } else if (running + kToleranceSeconds < options.time) {
      apply(Eased(options.ease, static_cast<float>(running / options.time)));
    } else {
      apply(1);
      // The mark is set before the completion runs, so a tween started there does not find this
      // one live and replace it. If apply(1) itself stopped the tween, the exchange returns true
      // and the completion is skipped.
      if (!std::exchange(isOver, true) && options.onComplete) options.onComplete();
    }
  }
};

// Held by pointer so that a tween stays at its address when a callback adds others and the vector
// grows.
auto& tweens = ProcessWide<std::vector<std::unique_ptr<Tween>>>();

void Start(Tween tween) {
  // Replacement happens at once, even if the new tween has a delay. Only the kind is compared, so
  // a move along x also ends a running move along y. Value tweens replace nothing.
  if (tween.kind != Kind::Value) {
    for (const auto& other : tweens) {
      if (!other->isLive() || other->target != tween.target || other->kind != tween.kind) continue;
      // Without apply the delay was not over and nothing has been changed, so there is no rest
      // state to return to.
      if (other->endsWhenReplaced && other->apply) other->apply(1);
      other->isOver = true;
    }
  }
  tweens.push_back(std::make_unique<Tween>(std::move(tween)));
}

/// Tweens some axes of a vector property, leaving the others to whoever else sets them.
std::function<Apply()> AxesTween(Object& target, Axes to, Vec3 (Object::*get)() const,
                                 void (Object::*set)(Vec3)) {
  // The outer function runs after the delay and fixes `from`; the inner one keeps it for the rest
  // of the tween. The plain reference to the target relies on isLive() being checked before either
  // is called.
  return [&target, to, get, set]() -> Apply {
    return [&target, to, get, set, from = (target.*get)()](float along) {
      // Reads the present value each time, so axes without a target keep what other code has set
      // since the last frame.
      Vec3 value = (target.*get)();
      if (to.x) value.x = std::lerp(from.x, *to.x, along);
      if (to.y) value.y = std::lerp(from.y, *to.y, along);
      if (to.z) value.z = std::lerp(from.z, *to.z, along);
      (target.*set)(value);
    };
  };
}

/// A fading vibration that starts and ends at 0.
float Punch(float t) {
  constexpr float kPeriod = 0.3f;
  // At t = 0.075, a quarter period, the result is about 0.59, near the strongest swing. The
  // formula does not reach 0 at t = 1, hence the explicit 0 that restores the rest scale exactly.
  return t >= 1 ? 0 : std::exp2(-10 * t) * std::sin(t * 2 * std::numbers::pi_v<float> / kPeriod);
}

}  // namespace

void Tweener::MoveTo(Object& target, Vec3 position, TweenOptions options) {
  MoveTo(target, Axes{position.x, position.y, position.z}, std::move(options));
}

void Tweener::MoveTo(Object& target, Axes position, TweenOptions options) {
  Start({this, &target, Kind::Move, std::move(options),
         AxesTween(target, position, &Object::position, &Object::SetPosition)});
}

void Tweener::ScaleTo(Object& target, Vec3 scale, TweenOptions options) {
  ScaleTo(target, Axes{scale.x, scale.y, scale.z}, std::move(options));
}

void Tweener::ScaleTo(Object& target, Axes scale, TweenOptions options) {
  Start({this, &target, Kind::Scale, std::move(options),
         AxesTween(target, scale, &Object::localScale, &Object::SetLocalScale)});
}

void Tweener::RotateTo(Object& target, Vec3 degrees, TweenOptions options) {
  const auto begin = [&target, degrees]() -> Apply {
    const Vec3 from = target.eulerAngles();
    const Vec3 turn{DeltaAngle(from.x, degrees.x), DeltaAngle(from.y, degrees.y),
                    DeltaAngle(from.z, degrees.z)};
    return [&target, degrees, turn](float along) {
      // Counts back from the goal, so that along = 1 gives exactly `degrees`. From 350 to 10 the
      // turn is 20, and the path runs from -10 to 10 instead of back through 180.
      target.SetEulerAngles(degrees - turn * (1 - along));
    };
  };
  Start({this, &target, Kind::Rotate, std::move(options), begin});
}

void Tweener::PunchScale(Object& target, Vec3 amount, TweenOptions options) {
  const auto begin = [&target, amount]() -> Apply {
    return [&target, amount, rest = target.localScale()](float t) {
      target.SetLocalScale(rest + amount * Punch(t));
    };
  };
  // Punch() has its own shape over time, so the default ease must not bend it.
  options.ease = Ease::Linear;
  Start({this, &target, Kind::Scale, std::move(options), begin, true});
}

void Tweener::ValueTo(Object& target, float from, float to, std::function<void(float)> update,
                      TweenOptions options) {
  const auto begin = [from, to, update = std::move(update)]() -> Apply {
    return [=](float along) { update(std::lerp(from, to, along)); };
  };
  Start({this, &target, Kind::Value, std::move(options), begin});
}

void Tweener::ValueTo(Object& target, Color from, Color to, std::function<void(Color)> update,
                      TweenOptions options) {
  const auto mix = [from, to, update = std::move(update)](float along) {
    update(Mix(from, to, along));
  };
  // Runs the number tween from 0 to 1 and mixes the colors at each value, so delay, ease and loop
  // work the same for both.
  ValueTo(target, 0.0f, 1.0f, mix, std::move(options));
}

void StopTweens(const Object& target) {
  for (const auto& tween : tweens) {
    // Leaves the entry in the list, since this may be called from a callback while AdvanceTweens()
    // walks it.
    if (tween->target == &target) tween->isOver = true;
  }
}

bool IsTweening(const Object& target) {
  return std::ranges::any_of(
      tweens, [&](const auto& tween) { return tween->isLive() && tween->target == &target; });
}

void AdvanceTweens() {
  // By index, because a callback may add tweens; those wait for the next frame.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    // Liveness is checked just before each turn, because an earlier callback in this pass may have
    // stopped this tween or destroyed its object.
    Tween& tween = *tweens[i];
    if (tween.isLive()) Guarded(tween.owner, [&] { tween.Advance(); });
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->isLive(); });
}

}  // namespace game::inline engine
