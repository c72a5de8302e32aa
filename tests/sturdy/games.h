// What the monkey knows of the games: a good move, and how a win has to look.
#pragma once

#include <optional>

#include "app/harness.h"
#include "engine/base/random.h"

namespace game {

/// One finger, in pixels from the window's top left. It is a tap when both ends are the same.
struct Stroke {
  Vec2 from;
  Vec2 to = from;
};

void Make(app::Harness& harness, Stroke stroke);

/// A step towards winning the game that the scene holds; nothing when there is none to be made.
std::optional<Stroke> GoodMove(const app::Harness& harness, RandomSource& random);

/// Whether the scene shows a win, a goal or a hit. Throws std::logic_error for one that has not
/// been earned.
bool IsWon();

}  // namespace game
