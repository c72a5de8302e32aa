/*
 * Prepares a level's figure and answers which dots are neighbours, which line joins two dots and
 * which dot the solution takes next. Dots read their steps from their names when created, and
 * lines place themselves between their ends when they begin. The shape then derives the neighbours
 * from the lines below it, so both ends of a line must be set by that time. The list of dots it
 * gathers on the way is also what GetNextDebugDot searches.
 */
#include "games/dots/shape.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/physics/collider.h"

namespace game::dots {
namespace {

constexpr float kTouchAreaFactor = 2.5f;

// Drawn lines cover undrawn ones where they cross, and dots cover the ends of both.
constexpr int kUndrawnLineOrder = -2;
constexpr int kDrawnLineOrder = -1;
constexpr int kDotOrder = 0;

constexpr int kLevelsPerTimeStep = 20;
constexpr int kThreeStarsSecondsPerStep = 10;
constexpr int kTwoStarsSecondsPerStep = 20;

}  // namespace

void Dot::OnCreated() {
  object().Get<CircleCollider2D>()->radius *= kTouchAreaFactor;
  object().Get<SpriteRenderer>()->sortingOrder = kDotOrder;

  // "3_7" fills two slots and leaves eight at 0; an eleventh number would be dropped. The name is
  // read just this once, so it must be complete by now.
  auto slot = dotSequenceNumbers.begin();
  for (const std::string_view part : Split(name(), '_')) {
    const std::optional<int> step = ParseInt(part);
    if (!step || slot == dotSequenceNumbers.end()) break;
    *slot++ = *step;
  }
}

Handle<Dot> Dot::GetDotAdjacent(const Dot* dot) const {
  const auto found = std::ranges::find(dAdjacent, dot, &Handle<Dot>::get);
  return found == dAdjacent.end() ? nullptr : *found;
}

bool Dot::IsAtSequenceNumber(int sequenceNumber) const {
  Log("IsAtSequenceNumber is checking {}", name());
  // Steps count from 1. Asking for 0 would match any dot with an unused slot.
  return std::ranges::count(dotSequenceNumbers, sequenceNumber) > 0;
}

void Dot::Describe(Schema<Dot>& schema) { schema.Field("shape", &Dot::shape); }

void Line::OnCreated() {
  lineRenderer = object().Get<LineRenderer>();
  lineRenderer->sortingOrder = kUndrawnLineOrder;
  // The setters below index points 0 and 1, so both must exist before InitLine runs.
  lineRenderer->points.resize(2);
}

// Copies the dots' positions, so a line does not follow a dot that moves later. A missing end
// keeps its former point.
void Line::InitLine() {
  if (firstDot) SetFirstPoint(firstDot->object().position());
  if (secondDot) SetSecondPoint(secondDot->object().position());
  lineRenderer->width = kLineWidthUnits;
  SetInitialColor();
}

void Line::SetFirstPoint(Vec3 point) {
  lineRenderer->points[0] = WithZ(point, firstPointZPosition);
}

void Line::SetSecondPoint(Vec3 point) {
  lineRenderer->points[1] = WithZ(point, secondPointZPosition);
}

void Line::SetConnectColor(int colorIndex) {
  if (colorIndex < 0 || colorIndex >= std::ssize(connectColors)) return;
  lineRenderer->material().color = connectColors[colorIndex];
  lineRenderer->sortingOrder = kDrawnLineOrder;
}

void Line::SetInitialColor() { lineRenderer->material().color = initialColor; }

Handle<Line> Line::FindLine(const Dot* dot1, const Dot* dot2, std::span<const Handle<Line>> lines) {
  // Without this, a null dot would match a line whose end is unset.
  if (!dot1 || !dot2) return nullptr;
  const auto found = std::ranges::find_if(lines, [&](const Line* line) {
    return (line->firstDot == dot1 && line->secondDot == dot2) ||
           (line->firstDot == dot2 && line->secondDot == dot1);
  });
  return found == lines.end() ? nullptr : *found;
}

void Line::Describe(Schema<Line>& schema) {
  schema.Field("firstDot", &Line::firstDot)
      .Field("secondDot", &Line::secondDot)
      .Field("firstPointZPosition", &Line::firstPointZPosition)
      .Field("secondPointZPosition", &Line::secondPointZPosition);
}

// Lines A-B and B-C give A the neighbour B, B both A and C, and C again B. `connectedDots` joins
// these lists, so a dot appears in it once for each line end that leads to it, and a dot without
// lines not at all.
void Shape::OnBegin() {
  const std::vector<Line*> lines = object().GetAllInChildren<Line>();
  for (Dot* dot : object().GetAllInChildren<Dot>()) {
    std::vector<Handle<Dot>> neighbours;
    for (const Line* line : lines) {
      if (line->firstDot == dot) {
        neighbours.push_back(line->secondDot);
      } else if (line->secondDot == dot) {
        neighbours.push_back(line->firstDot);
      }
    }
    connectedDots.insert(connectedDots.end(), neighbours.begin(), neighbours.end());
    dot->SetConnectedDots(std::move(neighbours));
  }
}

void Shape::CalculateStarsTimeRange() {
  // Rounds up: levels 1 to 20 give 1, and level 21 gives 40 / 20 = 2, hence limits of 20 and 40
  // seconds. ID must be set before the call.
  const int multiplier = (ID + kLevelsPerTimeStep - 1) / kLevelsPerTimeStep;
  threeStarsTimePeriod = kThreeStarsSecondsPerStep * multiplier;
  twoStarsTimePeriod = kTwoStarsSecondsPerStep * multiplier;
  Log("Shape ID={} time multiplier={}", ID, multiplier);
}

// The counter moves only when a dot is found, so after the last step each call returns empty until
// the counter is set back. Repeated entries do no harm, as the step number decides.
Handle<Dot> Shape::GetNextDebugDot() {
  for (Dot* dot : connectedDots) {
    if (dot && dot->IsAtSequenceNumber(currentCheatDotSequence)) {
      ++currentCheatDotSequence;
      return dot;
    }
  }
  return nullptr;
}

void Shape::Describe(Schema<Shape>& schema) { schema.Field("ID", &Shape::ID); }

}  // namespace game::dots
