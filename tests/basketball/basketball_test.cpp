/*
 * Works out throws from the scene's geometry and performs them as pointer drags, so that tests can
 * score or miss on purpose. Arc gives a velocity, Aim turns it into a drag, and ThrowAndWait
 * recognises the outcome by the growing counts that Listen keeps. ShootPastObstacles first drops
 * the arcs that would run into standing boxes. A throw needs a ball in hand and a settled camera,
 * which UntilReady waits for.
 */
#include "basketball/basketball_test.h"

#include <algorithm>
#include <cmath>

#include "core/level_manager.h"
#include "effects/movement/swings.h"
#include "engine/audio/mixer.h"
#include "engine/physics/physics.h"
#include "engine/system/screen.h"
#include "games/basketball/modes/controller_zone.h"

namespace game::basketball {
namespace {

constexpr float kG = Physics::kGravity;

bool StandsStill(const Object& object) {
  const auto isMoving = [](const effects::Swing* swing) { return swing && swing->speed != Vec3(); };
  // A missing swing counts as standing still, and so does one whose speed is zero.
  return !object.Get<RigidBody>() && !isMoving(object.Get<effects::MoveSomeSteps>()) &&
         !isMoving(object.Get<effects::RotateSomeSteps>());
}

/// Whether a ball gets to the ring's x with some room to spare.
bool PassesObstacles(Vec3 start, Vec2 velocity) {
  constexpr float kRoom = 0.6f;
  // The horizontal speed is constant, so it alone gives the flight time. For a ring to the left
  // both parts are negative: -6 / -3 is 2 seconds.
  const float seconds = (Find("ring")->position().x - start.x) / velocity.x;
  for (const BoxCollider* box : Find<ZoneData>()->object().GetAllInChildren<BoxCollider>()) {
    if (!StandsStill(box->object())) continue;
    for (float t = 0; t < seconds; t += 0.01f) {
      const Vec3 place = start + Vec3(velocity * t, 0) - kUp * (kG * t * t / 2);
      const Vec3 local = glm::abs(box->object().ToLocal(place) - box->center);
      // Taking absolute values folds the box into one corner, and the clamp drops the axes on
      // which the point is within the box. What is left is the distance to the box: a point at 1.5
      // beside a half width of 1 is 0.5 away, less than 0.6, so the arc is rejected.
      if (glm::length(glm::max(local - box->size / 2.0f, 0.0f)) < kRoom) return false;
    }
  }
  return true;
}

}  // namespace

bool BasketballTest::IsSounding(std::string_view clip) {
  return std::ranges::any_of(
      Mixer::Sounding(), [&](const AudibleSound& sound) { return sound.clip.starts_with(clip); });
}

int BasketballTest::DotsShown() {
  return std::ranges::count_if(Find("Dots")->GetAllInChildren<Renderer>(), &Renderer::enabled);
}

void BasketballTest::Listen() {
  AutoThrow::OnThrow.Add(this, [this] { ++throws; });
  Ball::OnGoal.Add(this, [this](const basketball::Shot& shot) { goals.push_back(shot); });
  Ball::OnFail.Add(this, [this] { ++fails; });
}

void BasketballTest::Play(std::string_view scene) {
  Load(scene);
  if (Find("StartPanel")) Press("StartButton");
  UntilReady();
}

void BasketballTest::PlayLevel(int level) {
  // The scene's name tells only the world, so the level has to be set before loading.
  core::LevelManager::levelNo = level;
  Play(fmt::format("World{}", core::LevelManager::GetWorldNumber(level)));
}

void BasketballTest::UntilReady() {
  Until([] { return shooter().hasBallInHand(); }, "a ball in hand");
  // The view counts as settled once its size changes by at most 0.001 over two frames. Starting
  // from 0 makes the loop run at least once for any real camera size.
  for (float size = 0; std::abs(Camera::Main()->orthographicSize - size) > 1e-3f; Frames(2)) {
    size = Camera::Main()->orthographicSize;
  }
}

Vec2 BasketballTest::Aim(Vec2 velocity) {
  const Vec2 start = Screen::size() * Vec2(0.8f, 0.9f);
  PointerDown(start);
  const Camera& camera = *Camera::Main();
  const auto worldStep = [&](Vec2 pixels) {
    return Vec2(camera.ScreenToWorld(pixels) - camera.ScreenToWorld({})) / 100.0f;
  };
  // The columns are the world steps for one pixel right and one pixel down. Pointer pixels count y
  // downwards and camera pixels upwards, hence the -100.
  const glm::mat2 pixelsToWorld(worldStep({100, 0}), worldStep({0, -100}));
  // The drag is scaled by the shooter's power, so it is divided out first: a speed of 6 at power 3
  // needs a drag of 2 world units.
  const Vec2 end = start + glm::inverse(pixelsToWorld) * (velocity / shooter().power);
  PointerMove(end);
  return end;
}

Vec2 BasketballTest::Arc(float rise) {
  const Vec3 from = ball().object().position();
  const Vec3 to = Find("ring")->position();
  const float top = std::max(from.y, to.y) + rise;
  // For a ball at height 2, a ring at 3 and a rise of 4, the top is 7: the ball climbs 5 and then
  // falls 4, and the two times add up.
  const float upSpeed = std::sqrt(2 * kG * (top - from.y));
  const float seconds = upSpeed / kG + std::sqrt(2 * (top - to.y) / kG);
  return {(to.x - from.x) / seconds, upSpeed};
}

bool BasketballTest::ThrowAndWait(Vec2 velocity) {
  // The counts are taken before the throw, so an outcome during the throw itself is not missed.
  const int oldFails = fails;
  const std::size_t oldGoals = goals.size();
  Throw(velocity);
  Until([&] { return fails > oldFails || goals.size() > oldGoals; }, "the ball's outcome");
  return goals.size() > oldGoals;
}

bool BasketballTest::Shoot(float rise) {
  UntilReady();
  // A flat arc would not fit through the ring.
  const float distance = ball().object().position().x - Find("ring")->position().x;
  // From 12 units away the rise is at least 4.8; up to 10 units the default of 4 stands.
  return ThrowAndWait(Arc(std::max(rise, distance * 0.4f)));
}

void BasketballTest::Miss() {
  UntilReady();
  ASSERT_FALSE(ThrowAndWait({1, 0}));
}

bool BasketballTest::ShootPastObstacles(int attempt) {
  UntilReady();
  const Vec3 start = ball().object().position();
  std::vector<Vec2> arcs;
  for (float rise = 1.5f; rise < 20; rise += 0.5f) {
    const Vec2 velocity = Arc(rise);
    // The left side is the speed after falling by the rise, which the ball has at least reached at
    // the ring. Requiring 0.9 of the sideways speed keeps the descent steeper than about 42
    // degrees.
    const bool isSteepEnough = std::sqrt(2 * kG * rise) > 0.9f * std::abs(velocity.x);
    if (isSteepEnough && PassesObstacles(start, velocity)) arcs.push_back(velocity);
  }
  if (arcs.empty()) throw std::runtime_error("no arc leads from this spot to the ring");
  // It does not watch what moves, but tries another moment each time.
  Frames(attempt % 7 * 5);
  // With 16 arcs or more, attempts 0 to 3 take arcs 2, 7, 12 and 1. As 5 and 16 share no factor,
  // sixteen attempts in a row try sixteen different arcs.
  return ThrowAndWait(arcs[(2 + attempt * 5) % std::min<std::size_t>(arcs.size(), 16)]);
}

bool BasketballTest::FinishZone() {
  const Handle<ControllerZone> zone = Find<ControllerZone>();
  while (screen().isPlaying && zone->currentBallsCount > 0) {
    // A goal leaves the number alone, so an arc and a moment that worked are used again for the
    // next ball.
    if (!ShootPastObstacles(attempts_)) ++attempts_;
  }
  Until(
      [] {
        return Find("EndLevelDialog/MessageText") && ui::GenericDialogController::isDialogVisible;
      },
      "the results");
  return zone->numberOfGoalsCompleted == zone->zoneData->GetNumberOfItems();
}

void BasketballTest::PressWhenShown(std::string_view path) {
  Until([&] { return Find(path) != nullptr; }, path);
  Wait(0.6);
  Press(path);
}

}  // namespace game::basketball
