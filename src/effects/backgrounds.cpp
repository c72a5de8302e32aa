/*
 * Keeps scenery passing by in two ways. The spawner runs a routine for each prop, which launches
 * it, starts the routine for the next one and then watches its own until it has left. The tile row
 * is built once from a template child, and from then on each physics step measures it and moves
 * tiles from behind the left limit to the right end.
 */
#include "effects/backgrounds.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "engine/system/screen.h"

namespace game::effects {
namespace {

constexpr float kPropOverrunUnits = 0.5f;
constexpr float kRowLengthInBoxes = 6;
constexpr std::size_t kMostTiles = 32;

float LeftEdge(const Renderer* tile) { return tile->bounds().min().x; }
float RightEdge(const Renderer* tile) { return tile->bounds().max().x; }
Vec3 Mirrored(Vec3 scale) { return WithX(scale, -scale.x); }

}  // namespace

void BackgroundPropSpawner::OnBegin() {
  // Set before the routine starts, so that its first delay already comes from the fixed sequence.
  Random() = RandomSource(0);
  StartRoutine(&BackgroundPropSpawner::Spawn);
}

Routine BackgroundPropSpawner::Spawn() {
  co_await Seconds(Random().Float(minTimeBetweenSpawns, maxTimeBetweenSpawns));
  const bool travelsRight = Random().Int(0, 2) == 1;
  const Handle<Object> prop = &Launch(travelsRight);
  // Started before the watching loop, so that the next prop does not wait for this one to leave.
  StartRoutine(&BackgroundPropSpawner::Spawn);

  while (prop) {
    const float x = prop->position().x;
    // The distance beyond the far side: with rightSpawnPosX at 10, a prop travelling right is
    // destroyed once its x exceeds 10.5.
    const float overrun = travelsRight ? x - rightSpawnPosX : leftSpawnPosX - x;
    if (overrun > kPropOverrunUnits) prop->Destroy();
    co_await NextFrame();
  }
}

Object& BackgroundPropSpawner::Launch(bool travelsRight) {
  const Vec3 entry(travelsRight ? leftSpawnPosX : rightSpawnPosX,
                   Random().Float(minSpawnPosY, maxSpawnPosY), object().position().z);
  Object& prop = Instantiate(*backgroundProp, {.position = entry, .rotation = Quat()});
  if (travelsRight) prop.SetLocalScale(Mirrored(prop.localScale()));
  const float speed = Random().Float(minSpeed, maxSpeed);
  prop.Get<RigidBody2D>()->velocity = kRight * (travelsRight ? speed : -speed);
  return prop;
}

void BackgroundPropSpawner::Describe(Schema<BackgroundPropSpawner>& schema) {
  using Self = BackgroundPropSpawner;
  schema.Field("backgroundProp", &Self::backgroundProp)
      .Field("leftSpawnPosX", &Self::leftSpawnPosX)
      .Field("rightSpawnPosX", &Self::rightSpawnPosX)
      .Field("minSpawnPosY", &Self::minSpawnPosY)
      .Field("maxSpawnPosY", &Self::maxSpawnPosY)
      .Field("minTimeBetweenSpawns", &Self::minTimeBetweenSpawns)
      .Field("maxTimeBetweenSpawns", &Self::maxTimeBetweenSpawns)
      .Field("minSpeed", &Self::minSpeed)
      .Field("maxSpeed", &Self::maxSpeed);
}

void ParallaxQV::OnBegin() {
  box_ = BackgroundBox::For(*this, gameBounds);
  LogRendererBounds({});
  if (!box_) return;

  Renderer& first = *object().Child<Renderer>("1");
  first.object().SetPosition(WithX(first.object().position(), leftLimit()));
  bgrQueue = {&first};
  // Sets maxX, where PutAtEnd attaches the next tile, so it has to follow the move of the first
  // tile.
  MeasureRow();
  while (!IsLongEnough()) {
    Renderer& tile = Instantiate(first, {.parent = &object(), .rotation = Quat()});
    // The scale comes from the last tile, so the mirroring alternates. It is set before PutAtEnd,
    // because mirroring about an off-centre pivot shifts the edges measured there.
    tile.object().SetLocalScale(Mirrored(bgrQueue.back()->object().localScale()));
    PutAtEnd(tile);
    bgrQueue.emplace_back(&tile);
  }
}

// Only an even number of tiles keeps the mirroring when the first follows the last.
bool ParallaxQV::IsLongEnough() const {
  // With a box 10 wide the row must reach 60: tiles 7 wide get there with nine, and the even count
  // makes it ten. The cap ends the loop when tiles have hardly any width.
  return bgrQueue.size() % 2 == 0 &&
         (bgrQueue.size() >= kMostTiles || maxX - minX >= kRowLengthInBoxes * box_.width());
}

void ParallaxQV::OnPhysicsStep() {
  std::erase(bgrQueue, nullptr);
  if (!box_ || bgrQueue.empty()) return;
  MeasureRow();
  // From the left, so that tiles which go in the same step keep their neighbours.
  for (std::size_t moved = 0; moved < bgrQueue.size(); ++moved) {
    // The queue stays in order of creation, not of position, so the leftmost tile is looked up
    // anew for each move. A step makes at most as many moves as there are tiles.
    Renderer& leftmost = *std::ranges::min(bgrQueue, {}, RightEdge);
    // For a box from 0 to 10 the limit is -30, and a tile stays until its right edge has passed
    // it.
    if (RightEdge(&leftmost) >= leftLimit()) break;
    PutAtEnd(leftmost);
  }
}

void ParallaxQV::MeasureRow() {
  minX = LeftEdge(std::ranges::min(bgrQueue, {}, LeftEdge));
  maxX = RightEdge(std::ranges::max(bgrQueue, {}, RightEdge));
}

void ParallaxQV::PutAtEnd(Renderer& tile) {
  // Moving by the gap between edges works wherever the pivot lies: with maxX at 40 and a left edge
  // at -38, the tile moves by 78.
  tile.object().SetPosition(tile.object().position() + kRight * (maxX - LeftEdge(&tile)));
  maxX = RightEdge(&tile);
}

void ParallaxQV::Describe(Schema<ParallaxQV>& schema) {
  schema.Field("gameBounds", &ParallaxQV::gameBounds);
}

void BackgroundOrientationHandler::AdjustPosition() {
  lastScreenWidth = Screen::width();
  lastScreenHeight = Screen::height();
}

}  // namespace game::effects
