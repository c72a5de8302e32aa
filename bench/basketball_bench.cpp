// The basketball court, at 1280 x 800.

#include "app/harness.h"
#include "budget.h"
#include "core/level_manager.h"
#include "drawing.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "games/basketball/modes/controller_base.h"

namespace game::bench {
namespace {

using namespace basketball;

/// Each frame here is exactly one physics step, so the figure includes the rest of a frame's
/// update.
void FiveBallsAndTheNet(benchmark::State& state) {
  app::Harness harness;
  harness.Load("ArcadeGameScene");
  harness.Press("StartButton");
  Find<ControllerBase>()->SetEnabled(false);
  Time::SetScale(1);
  Time::SetTargetFrameRate(RoundToInt(1 / Time::kPhysicsStep));

  Shooter& shooter = *Find<Shooter>();
  const Vec3 ring = Find("ring")->position();
  for (int i = 1; i <= 5; ++i) {
    shooter.newBallPosition = ring + kUp * static_cast<float>(i);
    shooter.spawnBall(false);
    shooter.isBallThrown = true;
    shooter.currentBall->Launch({});
  }
  const double ms = MedianMs(state, [&] {
    // They pour through the net without end.
    for (Ball* ball : FindAll<Ball>()) {
      if (ball->object().position().y > ring.y - 2) continue;
      ball->ResetBall();
      ball->object().SetPosition(ring + Vec3(0.2f, 3, 0));
    }
    harness.Frames(1);
  });
  Report("Basketball: a step with five balls and the net", ms, 0.5, "ms");
}
BENCHMARK(FiveBallsAndTheNet)->Unit(benchmark::kMillisecond)->Iterations(2000);

void CourtFrame(benchmark::State& state) {
  app::Harness harness;
  Offscreen surface;
  const int world = static_cast<int>(state.range());
  core::LevelManager::levelNo = world * core::LevelManager::numberOfLevelsPerWorld;
  harness.Load(fmt::format("World{}", world));
  harness.Wait(1);
  const double ms = MedianMs(state, [&] {
    harness.Frames(1);
    surface.DrawFully();
  });
  Report(fmt::format("Basketball, world {}: a frame", world), ms, 16, "ms");
}
BENCHMARK(CourtFrame)->DenseRange(1, 6)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
}  // namespace game::bench
