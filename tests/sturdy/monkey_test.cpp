// The monkey, let loose on each application. docs/driver.md tells how to make a longer run.

#include "sturdy/monkey.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <limits>

#include "engine/data/data_node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "screens/select/mahjong_level_button.h"
#include "sturdy/games.h"
#include "support/game_test.h"

namespace game {
namespace {

/// After each spell the application has to find its way home, and be played from there.
constexpr int kInputsPerSpell = 500;
constexpr int kMostStepsHome = 40;
constexpr int kMostMovesToWin = 400;
/// Stands for the name of any board's button, since the choice opens on the page last played.
constexpr char kAnyBoard[] = "a board";

// A row of the suite for one application. wayToPlay needs at least one name, because SteerHome
// takes its first button as the sign of being home.
struct Habitat {
  std::string app;
  std::string home;
  int inputs;
  /// What a run of that many inputs has to reach at least.
  std::vector<std::string> scenes;
  /// The buttons that lead from home to a game.
  std::vector<std::string> wayToPlay;
};

// GoogleTest finds this by argument type, and PrintToStringParamName turns it into the test's
// suffix, as in BreaksNothing/mahjong. The names therefore have to differ and hold nothing but
// letters, digits and underscores.
void PrintTo(const Habitat& habitat, std::ostream* out) { *out << habitat.app; }

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::stoi(text) : fallback;
}

class MonkeyTest : public GameTest, public testing::WithParamInterface<Habitat> {
 protected:
  MonkeyTest() : GameTest(GetParam().app) {}

  /// The first of the buttons that a press would reach, or null.
  const Object* AnyOf(const std::vector<std::string>& names) {
    // The order of the names is their rank: a later one is looked for only if no earlier one is
    // within reach. Among several objects that fit the same name, chance decides.
    for (const std::string& name : names) {
      std::vector<Object*> found = World::ActiveObjects();
      std::erase_if(found, [&](const Object* object) {
        const bool fits = name == kAnyBoard ? bool(object->Get<screens::MahjongLevelButton>())
                                            : object->name() == name;
        return !fits || !IsWithinReach(*this, *object);
      });
      if (!found.empty()) return random.Pick(found);
    }
    return nullptr;
  }

  bool PressAnyOf(const std::vector<std::string>& names) {
    const Object* button = AnyOf(names);
    if (button) Tap(Where(*button));
    // Tells whether there was a button. The tap may have destroyed the object, so the pointer must
    // not be followed here.
    return button;
  }

  /// For the report of a failure.
  std::string Whereabouts() {
    const std::string files = fmt::format("{}monkey_{}", testing::TempDir(), getpid());
    Shot(files + ".png");
    std::ofstream(files + ".txt") << fmt::format("{}\n\n{}\n", fmt::join(Tree(), "\n"),
                                                 fmt::join(log().lines(), "\n"));
    return fmt::format("in {} at time scale {}; see {}.png and .txt", Scenes::current(),
                       Time::scale(), files);
  }

  /// Uses only what a player could: buttons that lead out, the back key and the end of a pause.
  void SteerHome() {
    // Looks afresh on each step, since one press can open a question, a pause or another scene.
    // Away from home YesButton comes first, so that leaving is confirmed; at home NoButton does,
    // so that a question there is declined.
    const Habitat& habitat = GetParam();
    for (int step = 0; step < kMostStepsHome; ++step) {
      Wait(1);
      if (Application::isQuitting()) {
        Restart();
        Load("");
      } else if (Find("PausedText")) {
        PressKey(Key::F2);
      } else if (!Scenes::IsCurrent(habitat.home)) {
        if (!PressAnyOf({"YesButton", "AgreeButton", "QuitButton", "MenuButton", "OkButton"}))
          PressKey(Key::Escape);
      } else if (AnyOf({habitat.wayToPlay.front()})) {
        // The right scene is not enough: a dialog over it would still keep the first button out of
        // reach.
        return;
      } else if (!PressAnyOf({"NoButton", "AgreeButton", "DoneButton"})) {
        PressKey(Key::Escape);
      }
    }
    // FAIL only returns from this function, so the caller has to wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    FAIL() << "Stuck " << Whereabouts();
  }

  // The handler spans the whole body, so a button or a move that fails to appear is reported with
  // the scene and the saved picture.
  void EnterGame() try {
    for (const std::string& button : GetParam().wayToPlay) {
      // The condition itself does the pressing: it stays false while the button is out of reach,
      // and its first success is the one tap.
      Until([&] { return PressAnyOf({button}); }, button);
      Wait(1);
    }
    Until([&] { return GoodMove(*this, random).has_value(); }, "a move");
  } catch (const app::HarnessError& error) {
    throw app::HarnessError(fmt::format("{}, {}", error.what(), Whereabouts()));
  }

  void PlayToAWin() {
    for (int step = 0; step < kMostMovesToWin && !IsWon(); ++step) {
      const std::optional<Stroke> move = GoodMove(*this, random);
      move ? Make(*this, *move) : Wait(0.5);
    }
    ASSERT_TRUE(IsWon()) << Whereabouts();
  }

  // Separate from the monkey's own source, so that steering does not shift the monkey's draws.
  RandomSource random;
};

TEST_P(MonkeyTest, BreaksNothing) {
  const Habitat& habitat = GetParam();
  const int inputs = FromEnvironment("MONKEY_INPUTS", habitat.inputs);
  const int seed = FromEnvironment("MONKEY_SEED", 1);
  gameOptions.seed = seed;
  Restart();
  Load("");

  Monkey monkey(*this, seed);
  const Monkey::Tally& tally = monkey.tally();
  // Counts in whole spells: 3000 inputs take six, and 1200 would take three and make 1500. The
  // tally is a reference and grows as Play runs.
  for (int spell = 0; tally.inputs < inputs; ++spell) {
    // Printed and flushed beforehand, so that a crash leaves the seed and the place behind.
    fmt::print("Seed {}, from input {}\n", seed, tally.inputs);
    std::fflush(stdout);
    // Left to itself, the monkey would seldom sit through a deal.
    if (spell % 4 != 0) EnterGame();
    monkey.Play(kInputsPerSpell);
    // A tiny window or a resting finger would spoil the taps of SteerHome.
    monkey.LetGo();
    ASSERT_NO_FATAL_FAILURE(SteerHome());
    ASSERT_EQ(errorCount(), 0);
  }
  EnterGame();
  PlayToAWin();

  for (const auto& [scene, visit] : tally.scenes) {
    fmt::print("{:8} inputs {:5} wins in {}\n", visit.inputs, visit.wins, scene);
  }
  for (const std::string& scene : habitat.scenes) {
    EXPECT_TRUE(tally.scenes.contains(scene)) << "It never came to " << scene;
  }
}

TEST_P(MonkeyTest, BreaksNothingWhateverIsStored) {
  using Ints = std::numeric_limits<int>;
  constexpr std::tuple<int, float, const char*> kStrangeValues[] = {{Ints::max(), NAN, ""},
                                                                    {Ints::min(), -INFINITY, "../"},
                                                                    {-1, 3e38f, "true"},
                                                                    {1000, -1, "1"}};
  const int inputs = FromEnvironment("MONKEY_INPUTS", 2 * kInputsPerSpell);

  // The first half of the inputs gets the game to store things, which gives the loop below real
  // keys to spoil.
  Monkey monkey(*this, FromEnvironment("MONKEY_SEED", 1));
  Load("");
  monkey.Play(inputs / 2);
  for (const auto& [whole, real, text] : kStrangeValues) {
    Restart();
    const DataNode stored =
        DataNode::Load(folder() / app::ApplicationInfo::Named(GetParam().app).preferences);
    for (const DataNode& entry : stored.children) {
      const std::string& key = entry.Required("key").text;
      // The new value keeps the type of its entry, and goes in before Load so that the first scene
      // starts with it.
      if (entry.name == "Int") Preferences::SetInt(key, whole);
      if (entry.name == "Float") Preferences::SetFloat(key, real);
      if (entry.name == "String") Preferences::SetString(key, text);
    }
    Load("");
    // Four rows share the second half: of 1000 inputs, 500 come before the loop and 125 follow
    // each row.
    monkey.Play(inputs / 8);
    ASSERT_EQ(errorCount(), 0) << fmt::format("with {}, {} and \"{}\"", whole, real, text);
  }
}

INSTANTIATE_TEST_SUITE_P(
    In, MonkeyTest,
    testing::Values(Habitat{"mahjong",
                            "TitleScene",
                            3000,
                            {"TitleScene", "LevelSelectScene", "TileSelectScene", "GameScene"},
                            {"PlayButton", kAnyBoard, "ContinueButton"}},
                    Habitat{"dots",
                            "Main",
                            3000,
                            {"Settings", "HowToPlay", "Worlds", "Levels", "level"},
                            {"PlayButton", "WorldButton", "Level-1"}},
                    Habitat{"basketball",
                            "Menu",
                            3000,
                            {"gameArcade", "gameTimeAttack", "gameDistance"},
                            {"TimeAttackButton", "StartButton"}},
                    Habitat{"archery", "ArcheryScene", 3000, {}, {"ResetButton"}}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace game
