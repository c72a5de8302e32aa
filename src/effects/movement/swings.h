// Components that swing their object to and fro about where it started, in physics steps.
#pragma once

#include "engine/scene/component.h"

namespace game::effects {

/// Goes `numOfSteps` steps one way and as many back, starting from the middle of a swing. Its
/// place in the swing is kept while it is disabled.
class Swing : public Component {
 public:
  Vec3 speed;  ///< What one step adds. It changes sign at each end.
  int numOfSteps = 10;
  int currentStepNumber = 0;

  void OnCreated() override { currentStepNumber = numOfSteps / 2; }
  void OnPhysicsStep() override;

  static void Describe(Schema<Swing>& schema);

 private:
  virtual void Add(Vec3 step) = 0;
};

/// Swings its world angles.
class RotateSomeSteps : public Swing {
 private:
  void Add(Vec3 step) override { object().SetEulerAngles(object().eulerAngles() + step); }
};

/// Swings its local position.
class MoveSomeSteps : public Swing {
 private:
  void Add(Vec3 step) override { object().SetLocalPosition(object().localPosition() + step); }
};

}  // namespace game::effects
