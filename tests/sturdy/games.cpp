/*
 * Plays whichever game is in the scene the way a capable player would, one input at a time.
 * GoodMove recognises the game by a component it finds, and works out a stroke in window
 * coordinates, or nothing when there is no move to make now. Make turns that stroke into a tap or
 * a drag. IsWon recognises the games in the same way, and for the boards and figures it also
 * throws if a win is shown while something is left to do.
 */
#include "sturdy/games.h"

#include <algorithm>

#include "dots/dots_test.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/system/screen.h"
#include "games/archery/level.h"
#include "games/basketball/shooter.h"
#include "mahjong/board/board_screen_controller.h"
#include "ui/dialogs/end_level_dialog_controller.h"

namespace game {
namespace {

using dots::DotsTest;
using mahjong::BoardScreenController;

/// The deal's own next pair while that is open, and else any.
std::optional<Stroke> MatchTiles(const app::Harness& harness, const BoardScreenController& board) {
  if (board.isStillGenerating()) return std::nullopt;
  const mahjong::TilePile& pile = board.pile();
  const std::vector<mahjong::TilesPair> moves = pile.table.Moves();
  if (moves.empty()) return std::nullopt;
  const auto dealt = std::ranges::find_if(board.solution(), [&](mahjong::TilesPair pair) {
    // The moves are searched with the lower tile first, so a dealt pair of 9 and 4 is looked up as
    // 4 and 9.
    const auto [low, high] = std::minmax(pair.tile1, pair.tile2);
    return std::ranges::count(moves, mahjong::TilesPair{low, high}) > 0;
  });
  const auto [first, second] = dealt == board.solution().end() ? moves.front() : *dealt;
  // Taps one tile per call: the first of the pair, or the second once the first is selected. A
  // match therefore takes two calls.
  return Stroke{harness.Where(pile[pile[first].isTileSelected() ? second : first].object())};
}

/// Follows the figure's own solution, and starts over once the path has left it.
std::optional<Stroke> JoinDots(const app::Harness& harness) {
  const std::vector<dots::Dot*> steps = DotsTest::Solution();
  const int drawn = DotsTest::DrawnLines();
  // A path through 5 dots has 4 lines, so with 4 drawn there is nothing left to do.
  if (drawn + 1 == std::ssize(steps)) return std::nullopt;
  const Object& pathEnd = *Find<dots::GameManager>()->brightElement;
  // No path has been started yet, so the first stroke goes to the first dot.
  if (!pathEnd.isActive()) return Stroke{harness.Where(steps[0]->object())};
  const dots::Dot* from = steps[drawn];
  const dots::Dot* to = steps[drawn + 1];
  // After so many lines the path has to end on the dot with that index, and the line to the next
  // dot must not be used up. If either fails, the reset button is pressed.
  const bool isOnCourse =
      glm::distance(pathEnd.position(), from->object().position()) < 0.01f &&
      !dots::Line::FindLine(from, to, Find<dots::GameManager>()->linesComponents)->reachedLimit;
  return Stroke{isOnCourse ? harness.Where(to->object()) : harness.Where("ResetButton")};
}

/// A lob that would come down in the ring if nothing were in its way.
std::optional<Stroke> ThrowBall(const basketball::Shooter& shooter, RandomSource& random) {
  if (!shooter.hasBallInHand()) return std::nullopt;
  const Vec2 way = Find("ring")->position() - shooter.currentBall->object().position();
  const float seconds = random.Float(1.8f, 2.4f);
  // In a flight of t seconds gravity takes away g·t²/2 of height, so the upward speed gets g·t/2
  // on top. For a ring 4 across and 1 up with t = 2, that gives 2 across and 0.5 + g up.
  const Vec2 velocity = way / seconds + Vec2(0, Physics::kGravity * seconds / 2);
  // Undoes the shooter's scaling: with a power of 4, a velocity of (2, 6) needs a drag of (0.5,
  // 1.5), or its opposite when the aim is inverted.
  const Vec3 drag(velocity / (shooter.inverseAim ? -shooter.power : shooter.power), 0);
  const Camera& camera = *Camera::Main();
  const Vec2 middle = Screen::size() / 2.0f;
  // The difference between two projected points leaves only the drag's length in pixels, wherever
  // the camera stands.
  const Vec2 pixels = camera.WorldToScreen(drag) - camera.WorldToScreen({});
  // Half of the drag lies on either side of the middle, which leaves it the most room on the
  // screen.
  return Stroke{ScreenToWindow(middle - pixels / 2.0f), ScreenToWindow(middle + pixels / 2.0f)};
}

bool IsEndDialogShown() {
  return std::ranges::any_of(FindAll<ui::EndLevelDialogController>(),
                             [](const auto* dialog) { return dialog->IsVisible(); });
}

}  // namespace

void Make(app::Harness& harness, Stroke stroke) {
  // A stroke with equal ends is a tap.
  stroke.from == stroke.to ? harness.Tap(stroke.from) : harness.Drag(stroke.from, stroke.to, 0);
}

std::optional<Stroke> GoodMove(const app::Harness& harness, RandomSource& random) {
  if (const auto board = Find<BoardScreenController>()) return MatchTiles(harness, *board);
  if (Find<dots::Shape>()) return JoinDots(harness);
  if (const auto shooter = Find<basketball::Shooter>()) return ThrowBall(*shooter, random);
  if (Find<archery::TargetRange>()) {
    return Stroke{harness.Where(random.Int(0, 2) == 0 ? "DrawButton" : "LooseButton")};
  }
  return std::nullopt;
}

bool IsWon() {
  if (const auto target = Find<archery::TargetRange>()) return target->isHit();
  if (Find<basketball::Shooter>()) {
    return std::ranges::any_of(FindAll<basketball::Ball>(), &basketball::Ball::isGoaled);
  }
  if (Find<dots::Shape>()) {
    if (!DotsTest::IsShown("WinDialog")) return false;
    // Lines are counted against all those in the scene, so a dialog that comes up too early stops
    // the run with an error instead of passing as a win.
    if (DotsTest::DrawnLines() < std::ssize(FindAll<dots::Line>())) {
      throw std::logic_error("a win with lines left");
    }
    return true;
  }
  // The other games win by their end dialog; on a board, each tile of the layout must be matched
  // as well.
  if (!IsEndDialogShown()) return false;
  if (const auto board = Find<BoardScreenController>()) {
    const mahjong::TilePile& pile = board->pile();
    for (mahjong::TileId tile = 0; tile < std::ssize(pile.table.layout().places); ++tile) {
      if (!pile[tile].isMatched()) throw std::logic_error("a win with tiles left");
    }
  }
  return true;
}

}  // namespace game
