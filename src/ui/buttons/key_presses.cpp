/*
 * Remembers for each key the frame in which its press was last taken.
 */
#include "ui/buttons/key_presses.h"

#include <utility>

#include "engine/base/process_wide.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace game::ui {
namespace {

long& selectTakenInFrame = ProcessWide<long>(-1);
long& backTakenInFrame = ProcessWide<long>(-1);

bool Take(long& takenInFrame) {
  // In frame 7 the first call gets an older number back and returns true; the second gets 7 and
  // returns false.
  return std::exchange(takenInFrame, Time::frameCount()) != Time::frameCount();
}

}  // namespace

bool TakeSelectPress() { return Input::SelectPressed() && Take(selectTakenInFrame); }

bool TakeBackPress() { return Input::BackPressed() && Take(backTakenInFrame); }

}  // namespace game::ui
