// What has to hold for all the shipped scenes and prefabs together.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include <set>

#include "engine/data/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "sturdy/monkey.h"
#include "support/game_test.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
static long HeapBytes() { return __sanitizer_get_current_allocated_bytes(); }
#else
static long HeapBytes() { return mallinfo2().uordblks + mallinfo2().hblkhd; }
#endif

namespace game {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> DataFiles(std::string_view folder) {
  std::vector<fs::path> files(fs::recursive_directory_iterator(AssetPath(folder)), {});
  std::erase_if(files, [](const fs::path& file) { return file.extension() != ".xml"; });
  std::ranges::sort(files);
  return files;
}

/// Without their aliases.
std::vector<std::string> ShippedScenes() {
  std::vector<std::string> names;
  for (const fs::path& file : DataFiles("scenes")) {
    names.push_back(DataNode::Load(file).Required("name").text);
  }
  return names;
}

class EachScene : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(EachScene, RunsAndStandsAMonkeyWhenOpenedDirectly) {
  Load(GetParam());
  Wait(5);
  Capture();

  // The monkey would soon be gone from most scenes, so it is put back.
  Monkey monkey(*this, 1);
  for (int visit = 0; visit < 4; ++visit) {
    Load(GetParam());
    monkey.Play(40);
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EachScene, testing::ValuesIn(ShippedScenes()),
                         [](const auto& test) { return test.param; });

using AllScenes = GameTest;

void EraseElementsOf(const DataNode& node, std::set<std::string>& names) {
  names.erase(node.name);
  for (const DataNode& child : node.children) EraseElementsOf(child, names);
}

TEST_F(AllScenes, CarryEveryTypeOfComponentBetweenThemAndThePrefabs) {
  std::set<std::string> unused;
  for (const ComponentType* type : ComponentType::All()) unused.insert(type->name);
  ASSERT_THAT(unused, testing::IsSupersetOf({"Camera", "BoardScreenController"}));
  for (const char* folder : {"scenes", "prefabs"}) {
    for (const fs::path& file : DataFiles(folder)) EraseElementsOf(DataNode::Load(file), unused);
  }
  EXPECT_TRUE(unused.empty()) << fmt::format("Nothing carries {}", fmt::join(unused, ", "));
}

TEST_F(AllScenes, HoldLittleMoreThanTheirNamesUntilLoaded) {
  const long before = HeapBytes();
  ASSERT_TRUE(Scenes::Exists("TitleScene"));
  // Their files come to most of a megabyte as data.
  EXPECT_LT(HeapBytes() - before, 100 << 10);
}

TEST_F(AllScenes, LeaveNothingBehindInFiveHundredChanges) {
  const std::vector<std::string> scenes = ShippedScenes();
  BlindPainter painter;
  const auto tour = [&](size_t changes) {
    for (size_t done = 0; done < changes; done += scenes.size()) {
      for (const std::string& scene : scenes) {
        Load(scene);
        Wait(0.1);
        painter.Paint();
      }
    }
    Load("HelpScene");
    painter.Paint();
    return std::pair(World::ObjectCount(), HeapBytes());
  };
  // The record of the log is the one thing that is meant to grow.
  const LogSink record = SetLogSink(
      [](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Error) << line; });
  // The first tours fill the caches, and bring in the objects that outlive their scenes.
  const auto [objects, bytes] = tour(2 * scenes.size());
  const auto [laterObjects, laterBytes] = tour(500);
  SetLogSink(record);

  fmt::print("{} objects and {} bytes, then {} and {}\n", objects, bytes, laterObjects, laterBytes);
  EXPECT_EQ(laterObjects, objects);
  EXPECT_LT(laterBytes - bytes, 32 * 1024);
}

}  // namespace
}  // namespace game
