// DotsTest: plays connect the dots through its shipped scenes.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/scene/world.h"
#include "games/dots/game_manager.h"
#include "support/game_test.h"

namespace game::dots {

class DotsTest : public GameTest {
 public:
  DotsTest() : GameTest("dots") {}

  /// Presses a button and waits for the scene that it leads to, which may be the present one anew.
  void Follow(std::string_view button, std::string_view scene) {
    const Handle<Object> oldCanvas = Find("Canvas");
    Press(button);
    Until([&] { return !oldCanvas; }, "the scene to end");
    UntilScene(scene);
  }

  void OpenLevel(int level) {
    Load("Levels");
    Follow(fmt::format("Level-{}", level), "level");
  }

  /// The dots in the order that their names spell.
  static std::vector<Dot*> Solution() {
    std::vector<Dot*> steps(FindAll<Line>().size() + 1);
    for (Dot* dot : FindAll<Dot>()) {
      for (const int step : dot->GetSequenceNumbers()) {
        if (step > 0) steps.at(step - 1) = dot;
      }
    }
    return steps;
  }

  void Solve() {
    for (const Dot* dot : Solution()) Tap(Where(dot->object()));
  }

  void UntilWinDialog() {
    Until([] { return IsShown("WinDialog"); }, "the win dialog");
    Wait(0.3);
  }

  static bool IsShown(std::string_view panel) { return Find<Animator>(panel)->state() == "Shown"; }
  static int DrawnLines() { return std::ranges::count(FindAll<Line>(), true, &Line::reachedLimit); }
  static int Sounding(std::string_view clip) {
    return std::ranges::count(Mixer::Sounding(), clip, &AudibleSound::clip);
  }
};

}  // namespace game::dots
