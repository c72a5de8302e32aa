/*
 * Starts the level's music and the target's animation, and reports what arrows hit. An arrow
 * entering the target's trigger starts a timed hit and invokes the actions, while the ground just
 * logs its contacts. The menu's method loads the scene.
 */
#include "games/archery/level.h"

#include "core/music_manager.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"

namespace game::archery {
namespace {

constexpr float kHitHoldSeconds = 3;

}  // namespace

void LevelData::OnBegin() {
  core::MusicManager* player = core::MusicManager::GetInstance();
  // Without a clip or a music manager, whatever is playing goes on.
  if (music && player) player->SwapMusic(music);
}

void LevelData::SetupMainTarget() {
  // With no target below, mainTarget keeps its earlier value.
  if (auto range = object().GetInChildren<TargetRange>()) mainTarget = &range->object();
}

void LevelData::Describe(Schema<LevelData>& schema) {
  schema.Field("music", &LevelData::music)
      .Field("mainTarget", &LevelData::mainTarget)
      .Field("numberOfArrows", &LevelData::numberOfArrows)
      .Field("weatherCondition", &LevelData::weatherCondition)
      .Field("gravity", &LevelData::gravity)
      .Method("SetupMainTarget", &LevelData::SetupMainTarget);
}

void TargetRange::OnBegin() {
  if (auto animation = object().Get<Animation>()) animation->Play();
}

void TargetRange::OnTriggerEnter(Collider& other) {
  // The name must match exactly; any other object passes without effect.
  if (other.name() != "Arrow") return;
  StartRoutine(&TargetRange::HoldHit);
  Invoke(onArrow);
}

Routine TargetRange::HoldHit() {
  // A count rather than a flag, so that hits may overlap: with arrows at 0 and 2 seconds it falls
  // to 1 at 3 and to 0 at 5, where a flag would be cleared at 3.
  ++freshHits_;
  co_await Seconds(kHitHoldSeconds);
  --freshHits_;
}

void TargetRange::Describe(Schema<TargetRange>& schema) {
  schema.Field("onArrow", &TargetRange::onArrow);
}

void GroundHitHandler::OnContact(Collider& /*other*/) {
  const Vec3 point = Physics::contact().point;
  Log("GroundHitHandler::OnContact point=({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

void menuScript::loadGame() { Scenes::Load("archery"); }

void menuScript::Describe(Schema<menuScript>& schema) {
  schema.Method("loadGame", &menuScript::loadGame);
}

}  // namespace game::archery
