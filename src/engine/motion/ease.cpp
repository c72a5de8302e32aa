/*
 * Maps a time between 0 and 1 to progress along a named curve. Most curves are built from a few
 * accelerating ones: mirroring one makes it slow down instead, and joining two scaled halves makes
 * it do both. Back and elastic curves pass 1 on the way, so callers must accept values outside 0
 * to 1.
 */
#include "engine/motion/ease.h"

#include <cmath>
#include <numbers>

namespace game::inline engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Makes a back ease overshoot by a tenth.
constexpr float kOvershoot = 1.70158f;

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
/// Shifted so that it leaves 0 without a jump.
float InExpo(float t) { return (std::exp2(10 * t) - 1) / 1023; }
float InBack(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float OutElastic(float t) {
  constexpr float kPeriod = 0.3f;
  return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

/// Four arcs, each a quarter as high as the one before.
float OutBounce(float t) {
  const float x = t * 2.75f;
  const auto arc = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
  if (x < 1) return arc(0, 0);
  if (x < 2) return arc(1.5f, 0.75f);
  if (x < 2.5f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

template <class Curve>
float Mirrored(Curve curve, float t) {
  // Turns the curve by half a turn about its middle: InQuad at t = 0.25 gives 1 - 0.75 * 0.75 =
  // 0.4375.
  return 1 - curve(1 - t);
}

template <class Curve>
float InOut(Curve in, float t) {
  // Both halves meet at 0.5, since in(1) is 1.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
  // Pins both ends, because a formula may miss them slightly: OutElastic at 1 would give about
  // 1.0005.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return InSine(t);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::OutQuad:
      return Mirrored(InQuad, t);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return Mirrored(InExpo, t);
    case Ease::InOutExpo:
      return InOut(InExpo, t);
    case Ease::OutBack:
      return Mirrored([](float x) { return InBack(x, kOvershoot); }, t);
    case Ease::InOutBack:
      return InOut([](float x) { return InBack(x, kOvershoot * 1.525f); }, t);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::InOutBounce:
      return InOut([](float x) { return Mirrored(OutBounce, x); }, t);
  }
  return t;
}

}  // namespace game::inline engine
