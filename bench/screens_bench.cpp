// Launching the game and going through its screens, at 1280 x 800.

#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/board_player.h"
#include "budget.h"
#include "core/level_manager.h"
#include "drawing.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "mahjong/board_data.h"

namespace game::bench {
namespace {

constexpr int kRuns = 5;
constexpr double kLevelSelectBudgetMs = 150;
constexpr double kSceneBudgetMs = 100;

/// The value that this fraction of them does not exceed.
double Quantile(std::vector<double> values, double fraction) {
  std::ranges::sort(values);
  return values.at(values.size() * fraction);
}

/// The real program without a display, followed through its log.
class RunningGame {
 public:
  explicit RunningGame(const std::filesystem::path& dataDir) {
    const std::string command = fmt::format(
        "echo $$; exec timeout 20 env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null '{}' --verbose "
        "--data-dir '{}' 2>&1",
        GAME_PROGRAM, dataDir.string());
    output_ = popen(command.c_str(), "r");
    process_ = std::stoi(NextLine());
  }
  ~RunningGame() {
    kill(process_, SIGTERM);
    pclose(output_);
  }

  void AwaitLine(std::string_view part) {
    while (!Contains(NextLine(), part)) continue;
  }

 private:
  std::string NextLine() {
    char line[1024];
    if (!std::fgets(line, sizeof line, output_)) throw std::runtime_error("the game has ended");
    return line;
  }

  std::FILE* output_;
  pid_t process_;
};

void Launch(benchmark::State& state) {
  // A returning player, who is not asked for consent.
  const auto dataDir = std::filesystem::temp_directory_path() / fmt::format("launch-{}", getpid());
  std::filesystem::create_directories(dataDir);
  std::ofstream(dataDir / app::ApplicationInfo::Named("").preferences)
      << R"(<Preferences><String key="GDPR_npa" value="npa"/></Preferences>)";

  std::vector<double> picture, title;
  for ([[maybe_unused]] auto run : state) {
    std::optional<RunningGame> game;
    picture.push_back(TimeMs([&] { game.emplace(dataDir).AwaitLine("The first picture is up"); }));
    title.push_back(picture.back() + TimeMs([&] { game->AwaitLine("Scene TitleScene"); }));
  }
  std::filesystem::remove_all(dataDir);
  Report("Launch: to the first picture", Quantile(picture, 0.5), 400, "ms");
  Report("Launch: to the title", Quantile(title, 0.5), 1000, "ms");
}
BENCHMARK(Launch)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

/// From the request to the finished picture, with only the loading screen's textures in memory.
double LoadMs(const std::string& scene) {
  app::Harness harness;
  Offscreen surface;
  harness.Load("LoadingScene");
  surface.DrawFully();
  return TimeMs([&] {
    harness.Load(scene);
    surface.DrawFully();
  });
}

void SceneLoad(benchmark::State& state, const std::string& scene, double budgetMs) {
  std::vector<double> times;
  for ([[maybe_unused]] auto run : state) times.push_back(LoadMs(scene));
  Report(scene + ": from the request to the picture", Quantile(times, 0.5), budgetMs, "ms");
}

const bool areSceneLoadsRegistered = [] {
  for (const std::string scene : {"BootScene", "TitleScene", "HelpScene", "LevelSelectScene",
                                  "TileSelectScene", "GameScene", "GameWonScene"}) {
    const double budgetMs = scene == "LevelSelectScene" ? kLevelSelectBudgetMs : kSceneBudgetMs;
    benchmark::RegisterBenchmark(("SceneLoad/" + scene).c_str(), SceneLoad, scene, budgetMs)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(kRuns);
  }
  return true;
}();

/// Back from the last page, where the boards are largest, a page in under half a second.
void LevelSelectSwipe(benchmark::State& state) {
  app::Harness harness;
  Offscreen surface;
  core::LevelManager::SetLastPlayedLevelNumber(mahjong::ShippedBoards().size());
  harness.Load("LevelSelectScene");
  harness.Wait(1);
  surface.DrawFully();

  std::vector<double> frames;
  for ([[maybe_unused]] auto page : state) {
    Vec2 finger(100, 400);
    harness.PointerDown(finger);
    while (finger.x < 1200) {
      finger.x += 40;
      frames.push_back(TimeMs([&] {
        harness.PointerMove(finger);
        surface.DrawFully();
      }));
    }
    harness.PointerUp(finger);
    harness.Wait(1.1);
  }
  Report("Level select: 19 frames in 20 of a swipe", Quantile(frames, 0.95),
         1000.0 / Time::targetFrameRate(), "ms");
}
BENCHMARK(LevelSelectSwipe)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

double ResidentMb() {
  long total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * sysconf(_SC_PAGESIZE) / double(1 << 20);
}

/// The most that a brisk player's way to a board adds to a surface that has drawn one plain quad.
void JourneyMemory(benchmark::State& state) {
  app::Harness harness;
  Offscreen surface;
  Scenes::Define(DataNode::Parse(R"(
    <Scene name="Bare">
      <Object name="Main Camera" prefab="common/camera"/>
      <Object name="Quad" scale="200"><MeshRenderer mesh="quad"/></Object>
    </Scene>)",
                                 "bare scene"));
  harness.Load("Bare");
  surface.DrawFully();
  malloc_trim(0);
  const double bareMb = ResidentMb();

  double peakMb = 0;
  const auto watch = [&](double seconds) {
    for (const double end = Time::realNow() + seconds; Time::realNow() < end;) {
      harness.Frames(1);
      if (surface.painter().Paint()) glFinish();
      peakMb = std::max(peakMb, ResidentMb() - bareMb);
    }
    state.counters[Scenes::current()] = peakMb;
  };
  for ([[maybe_unused]] auto run : state) {
    harness.Load("TitleScene");
    watch(2);
    for (const char* button :
         {"PlayButton", "NextButton", "20", "TileSetButton2", "ContinueButton"}) {
      harness.Press(button);
      watch(2);
    }
    watch(5);
  }
  Report("Title to board: most memory above a bare surface", peakMb, 60, "MB");
}
BENCHMARK(JourneyMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace game::bench
