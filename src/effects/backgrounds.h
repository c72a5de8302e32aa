// The backgrounds of flat scenes: props that cross the screen, and a row of tiles without an end.
#pragma once

#include <vector>

#include "effects/background_box.h"
#include "engine/render/renderer.h"

namespace game::effects {

/// Sends props across from either side at random heights, speeds and intervals.
///
/// It re-seeds the shared random source, so that the pattern is the same on every run. Keep it out
/// of every scene that leads to a deal.
class BackgroundPropSpawner : public Component {
 public:
  Handle<Object> backgroundProp;  ///< Faces left, and has a 2D rigid body.
  float leftSpawnPosX = 0;
  float rightSpawnPosX = 0;
  float minSpawnPosY = 0;
  float maxSpawnPosY = 0;
  float minTimeBetweenSpawns = 0;  ///< Seconds.
  float maxTimeBetweenSpawns = 0;
  float minSpeed = 0;  ///< Units a second.
  float maxSpeed = 0;

  void OnBegin() override;

  static void Describe(Schema<BackgroundPropSpawner>& schema);

 private:
  Routine Spawn();
  Object& Launch(bool travelsRight);
};

/// Lays a row of copies of its child "1", each the mirror of the one before. Something else moves
/// them to the left; a tile that is far enough past the background box goes to the right end.
class ParallaxQV : public Component {
 public:
  Handle<Object> gameBounds;  ///< The background box, unless it is the scene's usual one.

  void OnBegin() override;
  void OnPhysicsStep() override;

  void PlaceQueue() {}

  static void Describe(Schema<ParallaxQV>& schema);

 private:
  /// In box widths: how far left of the box the row begins.
  static constexpr int offsetMultiplier = 3;

  float leftLimit() const { return box_.left() - box_.width() * offsetMultiplier; }
  bool IsLongEnough() const;
  void MeasureRow();
  void PutAtEnd(Renderer& tile);

  BackgroundBox box_;
  std::vector<Handle<Renderer>> bgrQueue;
  float minX = 0;  ///< The row's edges.
  float maxX = 0;
};

/// Keeps a note of the screen's size, in pixels.
class BackgroundOrientationHandler : public Component {
 public:
  int lastScreenWidth = 0;
  int lastScreenHeight = 0;

  void OnCreated() override { AdjustPosition(); }
  void OnFrame() override { AdjustPosition(); }

  void AdjustPosition();
};

}  // namespace game::effects
