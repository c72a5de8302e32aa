/*
 * Checks where each listed button or key leads, and whether the next scene follows at once or by
 * way of LoadingScene. A table gives the start, the steps and the goal, and one loop plays the
 * rows. A handle to the old scene's ScreenController tells when that scene has ended, and whatever
 * is current at that moment gives away the route. Further tests cover loads that fail and the
 * loader that counts frames.
 */
#include <variant>

#include "core/scene_hand_over.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "screens/screens_test.h"
#include "screens/title/title_screen_controller.h"

namespace game::screens {
namespace {

enum class Way { Direct, HandOver };

struct Change {
  std::string from;
  /// Buttons and keys, of which the last leaves the scene.
  std::vector<std::variant<std::string, Key>> steps;
  std::string to;
  Way way;
};

class SceneChanges : public ScreensTest {
 public:
  // Waits for the old object to die, not for another scene name, because a restart leads from
  // GameScene to GameScene and the name alone would not change. The route is read right then,
  // before LoadingScene can give way to the goal.
  void ExpectChange(const Handle<Object>& leaving, std::string_view to, Way way) {
    Until([&] { return !leaving; }, "the end of the scene");
    EXPECT_TRUE(Scenes::IsCurrent(way == Way::Direct ? to : "LoadingScene")) << Scenes::current();
    UntilScene(to);
  }
};

TEST_F(SceneChanges, EveryWayOutLeadsWhereItShould) {
  using enum Way;
  std::vector<Change> changes{
      {"TitleScene", {"PlayButton"}, "LevelSelectScene", HandOver},
      {"menu", {Key::Pad0}, "LevelSelectScene", HandOver},
      {"TitleScene", {"ArcadeButton"}, "ArcadeGameScene", HandOver},
      {"Level1", {"OptionsButton", "OptionsBoard/QuitButton"}, "TitleScene", HandOver},
      {"GameScene", {"OptionsButton", "OptionsBoard/RestartButton"}, "GameScene", Direct},
      {"GalleryScene", {"BackButton"}, "TitleScene", HandOver},
      {"GalleryScene", {"Menu/QuitButton"}, "TitleScene", Direct},
      {"GalleryScene", {"QuestionButton", "YesButton"}, "TitleScene", HandOver},
      {"GalleryScene", {"QuestionButton", "NoButton"}, "TitleScene", HandOver},
      {"GalleryScene", {Key::Escape, "OptionsDialog/QuitButton"}, "TitleScene", HandOver},
      {"GalleryScene", {Key::Menu, "OptionsDialog/RestartButton"}, "GalleryScene", Direct},
      {"GalleryScene", {"LoseButton", "LostLevelDialog/QuitButton"}, "TitleScene", HandOver},
      {"GalleryScene", {"LoseButton", "LostLevelDialog/RestartButton"}, "GalleryScene", Direct},
      {"WidgetGalleryScene", {"Menu/1"}, "TileSelectScreen", Direct},
      {"WidgetGalleryScene", {Key::Escape}, "GalleryScene", Direct},
  };
  // Adds seven rows for each of the three scenes. The traces count from 0 and the table above has
  // 15 rows, so row 15 is the BackButton of HelpScene.
  for (const char* side : {"HelpScene", "AllLevelsWonScene", "GameWonScene"}) {
    changes.push_back({side, {"BackButton"}, "TitleScene", Direct});
    for (const Key key : {Key::Escape, Key::Pad1, Key::Home, Key::Menu, Key::Return, Key::Pad0}) {
      changes.push_back({side, {key}, "TitleScene", Direct});
    }
  }

  for (int row = 0; const Change& change : changes) {
    SCOPED_TRACE(fmt::format("row {}, from {}", row++, change.from));
    // Each row begins afresh, so no open dialog or changed state is carried over from the row
    // before.
    Restart();
    Load(change.from);
    Handle<Object> leaving;
    for (const auto& step : change.steps) {
      Settle();
      // Taken anew before each step, since any step may be the one that ends the scene; the handle
      // of the last step is the one that counts.
      leaving = Find("ScreenController");
      const Key* key = std::get_if<Key>(&step);
      key ? KeyDown(*key) : Press(std::get<std::string>(step));
      // A key may act as soon as it goes down. It is released only if the old scene is still
      // there, so that the release does not reach the next one.
      if (key && leaving) KeyUp(*key);
    }
    ExpectChange(leaving, change.to, change.way);
  }
}

TEST_F(SceneChanges, TheTitlesQuestionLeadsToABoardOrToTheChoiceOfOne) {
  for (const auto& [answer, to] :
       {std::pair{"YesButton", "Level1"}, {"NoButton", "LevelSelectScene"}}) {
    Enter("TitleScene");
    Find<TitleScreenController>()->PromptToLoadGame();
    Settle();
    Press(fmt::format("YesNoDialog/{}", answer));
    // An empty handle would pass for a scene that has ended, so the title must still be there when
    // the press returns.
    ExpectChange(Find("ScreenController"), to, Way::HandOver);
  }
}

TEST_F(SceneChanges, ALoadThatFailsLeadsToTheTitleOrElseEndsTheGame) {
  constexpr char kBroken[] = R"(<Object name="Lost" prefab="not/there"/>)";
  ExpectError("there is no asset prefabs/not/there.xml");
  // The scene now names a prefab that does not exist, so loading it fails and the title has to
  // step in.
  DefineScene("LevelSelectScene", kBroken);
  core::HandOverTo("LevelSelectScene");
  UntilScene("TitleScene");

  ExpectError("The game cannot go on");
  for (const char* loader : {"LoadingScene", "BootScene"}) {
    Restart();
    // With an answer stored, BootScene goes on to the title instead of waiting for consent.
    Preferences::SetString("GDPR_npa", "npa");
    // This time the title itself cannot load, so there is nothing left to fall back on and the
    // application gives up.
    DefineScene("TitleScene", kBroken);
    Load(loader);
    Until(Application::hasGivenUp, loader);
  }
}

TEST_F(SceneChanges, TheLevelSelectsLoaderLeavesOnItsFourthFrame) {
  Open("LevelSelectLoadingScene");
  Frames(3);
  EXPECT_EQ(Scenes::current(), "LevelSelectLoadingScene");
  // Both sides of the limit are checked: still the loader after three frames, gone after the
  // fourth.
  Frames(1);
  EXPECT_EQ(Scenes::current(), "LevelSelectScene");
}

}  // namespace
}  // namespace game::screens
