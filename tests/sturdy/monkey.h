// Monkey: plays whatever is on the screen at random, without waiting for anything to finish.
//
// It taps, drags, pinches, presses keys, holds things down, resizes the window and takes the focus
// away. To get deep into a game it aims most taps at controls, and now and then plays well for a
// while. When the application quits, it starts it again. The same seed gives the same run.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/harness.h"
#include "engine/base/random.h"
#include "sturdy/blind_painter.h"

namespace game {

class Monkey {
 public:
  struct Tally {
    struct InScene {
      int inputs = 0;
      int wins = 0;
    };

    int inputs = 0;
    std::map<std::string, InScene> scenes;
  };

  Monkey(app::Harness& harness, std::uint64_t seed) : harness_(harness), random_(seed) {}

  /// Makes so many inputs. Throws at a win that has not been earned.
  void Play(int inputs);
  /// Lets go of everything, and gives the window its first size and the focus back.
  void LetGo();

  const Tally& tally() const { return tally_; }

 private:
  void Act();
  void Watch();
  bool OneIn(int times) { return random_.Int(0, times) == 0; }
  Vec2 AnyPixel();
  /// The middle of something that takes presses; any pixel when there is no such thing.
  Vec2 ControlPixel();
  Key AnyKey();
  float GestureSeconds();

  bool MakeGoodMove();
  void TapControl();
  void TapAnywhere();
  void Drag();
  void Pinch();
  void PressKey();
  void Type();
  void TiltStick();
  void HoldOrReleaseKey();
  void HoldOrReleaseFinger();
  void Resize();
  void ChangeFocus();

  app::Harness& harness_;
  RandomSource random_;
  BlindPainter painter_;
  Tally tally_;
  /// How many more inputs will be good moves, as far as there are any.
  int diligence_ = 0;
  std::optional<Key> heldKey_;
  bool holdsFinger_ = false;
  bool wasWon_ = false;
};

/// Whether the middle of the object is in the window and a press there would reach it.
bool IsWithinReach(const app::Harness& harness, const Object& object);

}  // namespace game
