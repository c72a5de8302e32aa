/*
 * Counts physics steps and reverses `speed` at each end, leaving subclasses to apply the step.
 */
#include "effects/movement/swings.h"

namespace game::effects {

void Swing::OnPhysicsStep() {
  // With 10 steps the count starts at 5, so the first turn comes on the sixth step.
  if (++currentStepNumber > numOfSteps) {
    currentStepNumber = 1;
    speed = -speed;
  }
  Add(speed);
}

void Swing::Describe(Schema<Swing>& schema) {
  schema.Field("speed", &Swing::speed).Field("numOfSteps", &Swing::numOfSteps);
}

}  // namespace game::effects
