// The Mahjong board with 144 tiles, at 1280 x 800.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/board_player.h"
#include "budget.h"
#include "drawing.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "mahjong/current_game_settings.h"
#include "mahjong/rules/deal.h"

namespace game::bench {
namespace {

using namespace mahjong;

/// The yardstick for drawing: the background, and a blended top and face for each of 144 tiles.
constexpr std::string_view kBareScene = R"xml(
  <Scene name="Bare">
    <Object name="Main Camera" prefab="common/camera"/>
    <Object name="BackgroundPlane" prefab="common/background"/>
    <Repeat var="n" from="0" to="143">
      <Object name="Top" position="${n % 18 * 6.6 - 56} ${floor(n / 18) * 8.8 - 31}" scale="1.1">
        <SpriteRenderer sprite="tiles/ivory/top"/>
        <Object name="Face"><SpriteRenderer sprite="faces/traditional/bamboo_1" sortingOrder="1"/></Object>
      </Object>
    </Repeat>
  </Scene>)xml";

const std::string& Pyramid() {
  return std::ranges::find(ShippedBoards(), "Pyramid", &BoardData::name)->xmlTextData;
}

void DealPyramid(app::Harness& harness, const std::string& style) {
  harness.Open("LoadingScene");
  CurrentGameSettings::instance->tileControllerPrefab =
      Prefab("tiles/" + style).Get<TileController>();
  app::BoardPlayer player(harness);
  player.Open(Pyramid());
  player.UntilDealt();
  harness.Wait(2);
}

void BoardUpdate(benchmark::State& state) {
  app::Harness harness;
  DealPyramid(harness, "ivory");
  Report("Board: a frame's update", MedianMs(state, [&] { harness.Frames(1); }), 0.2, "ms");
}
BENCHMARK(BoardUpdate)->Unit(benchmark::kMillisecond)->Iterations(2000);

void BoardDraw(benchmark::State& state, const std::string& style) {
  app::Harness harness;
  Offscreen surface;
  Scenes::Define(DataNode::Parse(kBareScene, "bare scene"));
  harness.Load("Bare");
  std::vector<double> bare(state.max_iterations);
  for (double& ms : bare) ms = TimeMs([&] { surface.DrawFully(); });
  std::ranges::sort(bare);
  const double bareMs = state.counters["bare_ms"] = bare[bare.size() / 2];

  DealPyramid(harness, style);
  const double boardMs = MedianMs(state, [&] { surface.DrawFully(); });
  Report("Board, " + style + ": draw calls", surface.painter().stats().drawCalls, 24, "");
  Report("Board, " + style + ": a draw, against 288 bare quads", boardMs / bareMs, 2.5, "times");
}
BENCHMARK_CAPTURE(BoardDraw, ivory, "ivory")->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK_CAPTURE(BoardDraw, porcelain, "porcelain")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

void IdleBoard(benchmark::State& state) {
  app::Harness harness;
  Offscreen surface;
  DealPyramid(harness, "ivory");
  surface.painter().Paint();
  const double start = Time::now();
  int draws = 0;
  for ([[maybe_unused]] auto frame : state) {
    harness.Frames(1);
    draws += surface.painter().Paint();
  }
  Report("Board, left alone: draws a second", draws / std::round(Time::now() - start), 1, "");
}
BENCHMARK(IdleBoard)->Unit(benchmark::kMillisecond)->Iterations(500);

/// A board left alone draws again only where its clock changes, once a second.
void ClockTick(benchmark::State& state) {
  constexpr int kTicks = 9;
  /// Until each digit has been drawn once: a new one goes into the glyphs' texture, and every text
  /// that uses it is drawn again.
  constexpr double kNewDigitsSeconds = 11;
  app::Harness harness;
  Offscreen surface;
  DealPyramid(harness, "ivory");
  const double wholeMs = MedianMs(state, [&] { surface.DrawFully(); });
  for (const double end = Time::now() + kNewDigitsSeconds; Time::now() < end;) {
    harness.Frames(1);
    surface.DrawChanges();
  }
  std::vector<double> ticks;
  // A clock that stopped drawing misses the budget rather than hanging the run.
  for (const double end = Time::now() + 2 * kTicks; ticks.size() < kTicks && Time::now() < end;) {
    harness.Frames(1);
    bool drew = false;
    const double ms = TimeMs([&] { drew = surface.DrawChanges(); });
    if (drew) ticks.push_back(ms);
  }
  std::ranges::sort(ticks);
  state.counters["drawn_share"] = surface.painter().stats().drawnShare;
  const double tickMs = ticks.empty() ? HUGE_VAL : ticks[ticks.size() / 2];
  Report("Board: a clock tick, against a whole draw", tickMs / wholeMs, 0.1, "times");
}
BENCHMARK(ClockTick)->Unit(benchmark::kMillisecond)->Iterations(30);

struct Idle {
  double percent = HUGE_VAL;  ///< Of a core.
  double residentMb = HUGE_VAL;
};

Idle MeasureIdle(const std::string& scene) {
  std::FILE* output = popen((IDLE_WINDOW_COMMAND " " + scene).c_str(), "r");
  Idle idle;
  if (!output) return idle;
  if (std::fscanf(output, "%lf %lf", &idle.percent, &idle.residentMb) != 2) idle = {};
  pclose(output);
  return idle;
}

/// Beside a bare window that clears itself once a second, measured in the same run.
void IdleWindow(benchmark::State& state, const std::string& scene, const std::string& what,
                bool holdsMemory) {
  for ([[maybe_unused]] auto run : state) {
    const Idle idle = MeasureIdle(scene);
    Report(what + ", left alone in a real window: share of a core", idle.percent, 1, "%");
    if (holdsMemory) {
      Report(what + ", left alone in a real window: resident memory", idle.residentMb, 120, "MB");
    }
    const Idle bare = MeasureIdle("Bare");
    state.counters["bare_window_percent"] = bare.percent;
    state.counters["bare_window_mb"] = bare.residentMb;
  }
}
BENCHMARK_CAPTURE(IdleWindow, board, "GameScene", "Board", true)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(IdleWindow, title, "TitleScene", "Title", false)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

void WholeDeal(benchmark::State& state) {
  const Table table(ParseLayout(Pyramid()));
  std::vector<std::string> names;
  for (int i = 0; i < 42; ++i) names.push_back(std::to_string(i));
  RandomSource random;
  const auto dice = [&](int count) { return random.Int(0, count); };
  const double ms = MedianMs(state, [&] {
    while (!Deal::First(table, names, 1, dice).Finish()) continue;
  });
  Report("Board: computing a whole deal", ms, 2, "ms");
}
BENCHMARK(WholeDeal)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game::bench
