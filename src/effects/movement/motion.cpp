/*
 * Carries objects along, wraps or returns them, and slides them into place. MoveInsideBounds and
 * appear work on physics steps, Spawner on frames. For appear, OnActivated puts the object at a
 * distance from its place, MoveAfterDelay sets move, and from then on the physics steps draw it
 * back to startPos.
 */
#include "effects/movement/motion.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace game::effects {
namespace {

constexpr float kShortestSmoothTimeSeconds = 1e-4f;

}  // namespace

void MoveInsideBounds::OnBegin() {
  if (const Renderer* renderer = object().Get<Renderer>()) rendererBounds = renderer->bounds();
  LogRendererBounds(rendererBounds);
  box_ = BackgroundBox::For(*this, bounds);
}

void MoveInsideBounds::OnPhysicsStep() {
  if (!box_) return;
  const float minX = box_.left() - rendererBounds.extents().x;
  const float maxX = box_.right() + rendererBounds.extents().x;
  Vec3 position = object().position() + speed;
  // The limits lie outside the box by the renderer's extent: edges at -10 and 10 with an extent of
  // 1 give -11 and 11. Testing the direction lets an object that starts outside drift in, where
  // otherwise it would jump across.
  if (position.x < minX && speed.x < 0) position.x = maxX;
  if (position.x > maxX && speed.x > 0) position.x = minX;
  object().SetPosition(position);
}

void MoveInsideBounds::Describe(Schema<MoveInsideBounds>& schema) {
  schema.Field("speed", &MoveInsideBounds::speed).Field("bounds", &MoveInsideBounds::bounds);
}

void MoveInsideScreen::TurnBackFrom(const Collider& other) {
  if (dynamic_cast<const Collider2D*>(&other)) return;
  speed.x = -speed.x;
  Log("MoveInsideScreen::TurnBackFrom other={}", other.name());
}

void MoveInsideScreen::Describe(Schema<MoveInsideScreen>& schema) {
  schema.Field("speed", &MoveInsideScreen::speed);
}

void Spawner::OnFrame() {
  // startPosition must not lie below underY, or the object is put back on every frame.
  if (object().position().y < underY) object().SetPosition(startPosition);
}

void Spawner::Describe(Schema<Spawner>& schema) {
  schema.Field("startPosition", &Spawner::startPosition).Field("underY", &Spawner::underY);
}

void appear::OnActivated() {
  object().SetLocalPosition(startPos + distance);
  StartRoutine(&appear::MoveAfterDelay);
}

Routine appear::MoveAfterDelay() {
  co_await Seconds(delay);
  move = true;
}

// One exact step of a critically damped spring, which is stable however short `smoothTime` is.
void appear::OnPhysicsStep() {
  if (!move) return;
  // The floor keeps a smoothTime of 0 from dividing by zero.
  const float frequency = 2 / std::max(smoothTime, kShortestSmoothTimeSeconds);
  const float decay = std::exp(-frequency * Time::kPhysicsStep);
  const Vec3 offset = object().localPosition() - startPos;
  const Vec3 drift = (velocity + frequency * offset) * Time::kPhysicsStep;
  // The drift above needs the old velocity, so this line must follow it. From rest, an offset of 1
  // and a frequency of 4 over a step of 0.02 s would give a drift of 0.08 and a new offset of 1.08
  // * 0.923, about 0.997.
  velocity = (velocity - frequency * drift) * decay;
  object().SetLocalPosition(startPos + (offset + drift) * decay);
}

void appear::Describe(Schema<appear>& schema) {
  schema.Field("distance", &appear::distance)
      .Field("delay", &appear::delay)
      .Field("smoothTime", &appear::smoothTime);
}

}  // namespace game::effects
