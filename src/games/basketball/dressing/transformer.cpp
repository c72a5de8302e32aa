/*
 * Runs at most one move, one turn and one scaling side by side, each an optional leg that the
 * physics step advances and drops when it is over. Scaling can chain legs by swapping its two end
 * scales, which makes pulses and endless swinging.
 */
#include "games/basketball/dressing/transformer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/time.h"

namespace game::basketball {
namespace {

/// Summing steps falls short of a whole number of them by less than this.
constexpr float kRoundingSeconds = 1e-4f;

}  // namespace

float EaseOut(float t) { return std::sin(t * std::numbers::pi_v<float> / 2); }

Vec3 Transformer::Leg::Advance(bool easesOut) {
  elapsed += Time::delta();
  // Snaps to the end, since five steps of 0.02 may sum to just under 0.1 and would cost a sixth.
  if (elapsed > seconds - kRoundingSeconds) elapsed = seconds;
  // Leaves before the division, so a leg of 0 seconds is fine.
  if (isOver()) return to;
  return glm::mix(from, to, easesOut ? EaseOut(elapsed / seconds) : elapsed / seconds);
}

void Transformer::OnPhysicsStep() {
  if (move_) {
    object().SetPosition(move_->Advance(/*easesOut=*/true));
    if (move_->isOver()) move_.reset();
  }
  if (turn_) {
    object().SetEulerAngles(turn_->Advance(/*easesOut=*/true));
    if (turn_->isOver()) turn_.reset();
  }
  if (scale_) StepScale();
}

void Transformer::ScaleImpulse(Vec3 targetScale, float time, int count) {
  // Read before StartScaling clears it. A pulse from 1 that is interrupted at 1.08 thus still ends
  // at 1.
  const Vec3 resting = restingScale_.value_or(object().localScale());
  StartScaling(targetScale, time, 2 * std::max(count, 1));
  restingScale_ = nextScale_ = resting;
}

void Transformer::Scale(Vec3 targetScale, float time, bool pingPong) {
  StartScaling(targetScale, time, pingPong ? -1 : 1);
}

void Transformer::Move(Vec3 targetPos, float time) {
  move_ = {object().position(), targetPos, time};
}

void Transformer::Rotate(Vec3 rotAngle, float time) {
  turn_ = {object().eulerAngles(), object().eulerAngles() + rotAngle, time};
}

void Transformer::StartScaling(Vec3 target, float seconds, int legs) {
  nextScale_ = object().localScale();
  scale_ = {nextScale_, target, seconds};
  scaleLegsLeft_ = legs;
  restingScale_.reset();
}

void Transformer::StepScale() {
  object().SetLocalScale(scale_->Advance(/*easesOut=*/false));
  if (!scale_->isOver()) return;
  // A negative count is not lowered and so never ends. Two legs go there and back.
  if (scaleLegsLeft_ > 0 && --scaleLegsLeft_ == 0) {
    scale_.reset();
    restingScale_.reset();
    return;
  }
  const Vec3 reached = scale_->to;
  // The exchange yields the next target and stores the scale just reached as the one after it.
  scale_ = {reached, std::exchange(nextScale_, reached), scale_->seconds};
}

}  // namespace game::basketball
