// Components that blink: through the frames of a texture, or by hiding their renderer.
#pragma once

#include "engine/scene/component.h"

namespace game::effects {

/// Runs once through a sheet of frames, counted from the bottom left, and rests on the first. It
/// works on its mesh's shared material, so whatever shares that blinks with it.
class BlinkAnimation : public Component {
 public:
  bool shouldBlink = false;
  int columns = 2;
  int rows = 2;
  float rate = 10;   ///< A frame lasts one physics step more than this.
  float delay = 10;  ///< The steps that are left of it.

  void OnBegin() override;
  void OnPhysicsStep() override;

  void Blink();

  static void Describe(Schema<BlinkAnimation>& schema);

 protected:
  int index = 0;
};

/// Blinks its renderer a set number of times and ends hidden.
class BlinkXTimes : public Component {
 public:
  float intervalInSeconds = 0;
  int numberOfTimesToBlink = 10;
  int numberOfTimesBlinked = 0;

  void ShowThenBlink(float howManySecondsToShowBeforeBlinking);
  void StartBlinking();
  void Blink();

  static void Describe(Schema<BlinkXTimes>& schema);

 private:
  void Show();
};

}  // namespace game::effects
