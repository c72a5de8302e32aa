// Transformer: moves, turns and pulses its object, in physics steps.
//
// A call replaces a running one of its kind, and starts from where the object is.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace game::basketball {

/// Fast at first and at rest in the end, from 0 at t = 0 to 1 at t = 1.
float EaseOut(float t);

class Transformer : public Component {
 public:
  void OnPhysicsStep() override;

  /// To the scale and back, `count` times; each way takes `time`. One that interrupts another still
  /// ends at the scale that the first began with.
  void ScaleImpulse(Vec3 targetScale, float time, int count);
  /// Once, or with `pingPong` to and fro without end.
  void Scale(Vec3 targetScale, float time, bool pingPong);
  void Move(Vec3 targetPos, float time);
  /// By so many degrees.
  void Rotate(Vec3 rotAngle, float time);
  void StopMove() { move_.reset(); }

 private:
  struct Leg {
    Vec3 from;
    Vec3 to;
    float seconds = 0;
    float elapsed = 0;

    /// Returns the value one physics step further on.
    Vec3 Advance(bool easesOut);
    bool isOver() const { return elapsed >= seconds; }
  };

  void StartScaling(Vec3 target, float seconds, int legs);
  void StepScale();

  std::optional<Leg> move_;
  std::optional<Leg> turn_;
  std::optional<Leg> scale_;
  /// Where the next leg leads, and how many are left with the running one; negative for no end.
  Vec3 nextScale_;
  int scaleLegsLeft_ = 0;
  std::optional<Vec3> restingScale_;
};

}  // namespace game::basketball
