// A level's figure: a Shape with Dots, and the Lines that join them, somewhere below it.
//
// A dot's name lists the steps at which one solution passes it: "3_7" is the third tap and the
// seventh. The player may take any other way.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/line_renderer.h"

namespace game::dots {

class Shape;

/// Of a line, and of the band that runs along it.
inline constexpr float kLineWidthUnits = 0.22f;

class Dot : public Component {
 public:
  using SequenceNumbers = std::array<int, 10>;

  Handle<Shape> shape;
  /// Filled in when the shape begins.
  std::vector<Handle<Dot>> dAdjacent;

  /// Widens the touch area and reads the name, up to its first part that is no number.
  void OnCreated() override;

  bool AdjacentOf(const Dot* dot) const { return GetDotAdjacent(dot) != nullptr; }
  Handle<Dot> GetDotAdjacent(const Dot* dot) const;
  void SetConnectedDots(std::vector<Handle<Dot>> dots) { dAdjacent = std::move(dots); }
  /// Unused slots are 0.
  const SequenceNumbers& GetSequenceNumbers() const { return dotSequenceNumbers; }
  bool IsAtSequenceNumber(int sequenceNumber) const;

  static void Describe(Schema<Dot>& schema);

 private:
  SequenceNumbers dotSequenceNumbers{};
};

/// Grey until it is drawn.
class Line : public Component {
 public:
  static constexpr Color initialColor{122 / 255.f, 122 / 255.f, 122 / 255.f};
  static constexpr std::array connectColors{Color{0, 196 / 255.f, 214 / 255.f}};

  Handle<Dot> firstDot;
  Handle<Dot> secondDot;
  float firstPointZPosition = 1;
  float secondPointZPosition = 1;
  /// How often it has been drawn since the last reset.
  int currentConnection = 0;
  /// It is drawn.
  bool reachedLimit = false;

  void OnCreated() override;
  void OnBegin() override { InitLine(); }

  void InitLine();
  void SetFirstPoint(Vec3 point);
  void SetSecondPoint(Vec3 point);
  /// Also lifts it above the undrawn lines. An index without a colour changes nothing.
  void SetConnectColor(int colorIndex);
  void SetInitialColor();

  /// The first line between the two, in either direction; empty when there is none.
  static Handle<Line> FindLine(const Dot* dot1, const Dot* dot2,
                               std::span<const Handle<Line>> lines);

  static void Describe(Schema<Line>& schema);

 private:
  Handle<LineRenderer> lineRenderer;
};

class Shape : public Component {
 public:
  /// The level's number within its world.
  int ID = 0;
  /// The longest times, in seconds, that earn three stars and two.
  int threeStarsTimePeriod = 10;
  int twoStarsTimePeriod = 20;
  /// The step that GetNextDebugDot gives next.
  int currentCheatDotSequence = 1;

  void OnBegin() override;

  /// The limits grow with every twenty levels.
  void CalculateStarsTimeRange();
  /// The next dot of the solution; empty once that is used up.
  Handle<Dot> GetNextDebugDot();

  static void Describe(Schema<Shape>& schema);

 private:
  std::vector<Handle<Dot>> connectedDots;
};

/// Markers without behaviour.
class DotCreator : public Component {};
class LineCreator : public Component {};
class ShapeCreator : public Component {};

}  // namespace game::dots
