#include <set>
#include <variant>

#include "app/board_player.h"
#include "engine/render/frame/draw_list.h"
#include "engine/render/frame/picture.h"
#include "engine/system/preferences.h"
#include "mahjong/current_game_settings.h"
#include "screens/select_test.h"

namespace game::screens {
namespace {

using mahjong::CurrentGameSettings;
using testing::ElementsAre;

class TileSelectTest : public SelectTest {
 protected:
  static CurrentGameSettings& settings() { return *CurrentGameSettings::instance; }
  static std::vector<std::string> Selected() { return Showing("SelectedState"); }
};

TEST_F(TileSelectTest, APressChoosesOnceAndLeavesTheOtherKindsAlone) {
  Load("TileSelectScreen");
  EXPECT_THAT(Selected(), ElementsAre("TileStyleButton1", "TileSetButton1", "BackgroundButton1"));

  PointerDown(Where("TileSetButton3"));
  EXPECT_THAT(Selected(), ElementsAre("TileStyleButton1", "TileSetButton3", "BackgroundButton1"));
  EXPECT_EQ(Preferences::GetString("tileSpriteSetButtonName"), "TileSetButton3");
  PointerUp(Where("TileSetButton3"));
  Settle();
  EXPECT_EQ(log().Count("Play ui/click"), 1);
}

TEST_F(TileSelectTest, ThePreviewFollowsTheChoiceAndEachCardKeepsItsOwn) {
  const auto faceOf = [](const std::string& sample) {
    return Find<SpriteRenderer>(sample + "/Sample/Pile/Tile/Image")->sprite->name;
  };
  const auto is3D = [](const std::string& sample) {
    return Find<mahjong::TileController>(sample + "/Sample/Pile/Tile")->is3D;
  };
  Load("TileSelectScene");
  for (const char* choice : {"TileStyleButton4", "TileSetButton2", "BackgroundButton3"}) {
    Press(choice);
  }
  EXPECT_THAT(faceOf("Preview"), testing::HasSubstr("pictorial"));
  EXPECT_THAT(faceOf("TileStyleButton1"), testing::HasSubstr("pictorial"));
  EXPECT_THAT(faceOf("TileSetButton1"), testing::HasSubstr("traditional"));
  EXPECT_TRUE(is3D("Preview"));
  EXPECT_FALSE(is3D("TileStyleButton1"));
  EXPECT_EQ(Find<Renderer>("BackgroundPlane")->material().texture->name, "backgrounds/red_lacquer");
}

// A texture's pixels are read when it is first drawn, so what is drawn is what is loaded.
TEST_F(TileSelectTest, ABoardDrawsOnlyTheChosenSetAndBackground) {
  Load("TileSelectScene");
  for (const char* button : {"TileSetButton2", "BackgroundButton4", "ContinueButton"})
    Press(button);
  UntilScene("GameScene");
  app::BoardPlayer(*this).UntilDealt();
  Picture picture;
  picture.Record();
  const DrawList list(picture);
  std::set<std::string> drawn;
  for (const Pass& pass : list.passes) {
    for (const Batch& batch : pass.batches) {
      const Texture* texture = batch.state.material.texture;
      if (!texture) continue;
      const std::string& name = texture->name;
      if (name.starts_with("backgrounds/")) drawn.insert(name);
      if (name.starts_with("faces/")) drawn.insert(name.substr(0, name.rfind('/')));
    }
  }
  EXPECT_THAT(drawn, ElementsAre("backgrounds/walnut_table", "faces/pictorial"));
}

TEST_F(TileSelectTest, AnEmptyStoredNameMeansTheFirstButtonAndAnUnknownOneNone) {
  Preferences::SetString("tileControllerPrefabButtonName", "");
  Preferences::SetString("tileSpriteSetButtonName", "Gone");
  Preferences::SetString("backgroundTextureButtonName", "BackgroundButton2");
  Load("TileSelectScene");
  EXPECT_THAT(Selected(), ElementsAre("TileStyleButton1", "BackgroundButton2"));
  EXPECT_EQ(settings().tileControllerPrefabButtonName, "TileStyleButton1");
  EXPECT_EQ(&settings().tileSpritesSet->object(), &Prefab("tile_sets/traditional"));
  EXPECT_EQ(settings().backgroundTexture->name, "backgrounds/indigo_waves");
  EXPECT_EQ(Preferences::GetString("tileControllerPrefabButtonName", "none"), "");
}

TEST_F(SelectTest, EveryWayOutLeadsWhereItShould) {
  struct Way {
    std::string from;
    std::variant<std::string, Key> by;
    std::string to;
    bool isHandedOver;
  };
  const std::string boards = "LevelSelectScene", tiles = "TileSelectScene", title = "TitleScene";
  const Way ways[] = {
      {boards, "BackButton", title, false}, {boards, Key::Escape, title, false},
      {boards, Key::Pad1, title, false},    {boards, Key::Home, title, false},
      {boards, Key::Menu, title, false},    {tiles, "ContinueButton", "GameScene", true},
      {tiles, "BackButton", boards, true},  {tiles, "HomeButton", title, true},
      {tiles, Key::Escape, boards, false},  {tiles, Key::Pad1, boards, false},
      {tiles, Key::Home, title, false},     {tiles, Key::Menu, title, false},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(&way - ways);
    Load(way.from);
    const Key* key = std::get_if<Key>(&way.by);
    const int handOvers = log().Count("Scene LoadingScene");
    key ? PressKey(*key) : Press(std::get<std::string>(way.by));
    Settle();
    EXPECT_EQ(Scenes::current(), way.to);
    EXPECT_EQ(log().Count("Scene LoadingScene") - handOvers, way.isHandedOver);
  }
}

TEST_F(SelectTest, ButtonsStayApartAndInsideTheSafeAreaAtEveryShape) {
  for (const char* scene : {"LevelSelectScene", "TileSelectScene"}) {
    for (const Vec4& insets : {Vec4(0), Vec4(90, 40, 0, 20), Vec4(48, 27, 48, 27)}) {
      Screen::SetSafeInsets(insets);
      Load(scene);
      for (const auto& [width, height] : {std::pair(1024, 768), {2520, 1080}, {1280, 720}}) {
        SCOPED_TRACE(fmt::format("{} {}x{}, left inset {}", scene, width, height, insets.x));
        Resize(width, height);
        Settle();
        const Rect safe = Screen::safeArea();
        std::vector<Rect> taken;
        for (const ui::GenericButton* button : FindAll<ui::GenericButton>()) {
          if (!IsOnScreen(button->object().path())) continue;
          const Rect own = PixelsOf(button->object());
          EXPECT_TRUE(own.x >= safe.x && own.right() <= safe.right() && own.y >= safe.y &&
                      own.top() <= safe.top())
              << button->name();
          for (const Rect& other : taken) EXPECT_FALSE(Overlap(own, other)) << button->name();
          taken.push_back(own);
        }
        EXPECT_GE(taken.size(), 11u);
      }
    }
  }
}

}  // namespace
}  // namespace game::screens
