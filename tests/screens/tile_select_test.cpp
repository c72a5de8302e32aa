/*
 * Checks that a choice of tile style, tile set and background is marked, stored and carried into
 * the preview and onto the board. The marked cards, CurrentGameSettings and Preferences hold the
 * same choice in three forms, and the tests compare them after a press or after a load from stored
 * names. One test captures the screen and compares pixels, to prove that focus and selection look
 * different. The last two use SelectTest directly and cover both select scenes, for their ways out
 * and for their layout.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <variant>

#include "app/board_player.h"
#include "engine/render/frame/draw_list.h"
#include "engine/render/frame/picture.h"
#include "engine/system/preferences.h"
#include "mahjong/current_game_settings.h"
#include "screens/select/choice_buttons.h"
#include "screens/select_test.h"
#include "ui/buttons/button_controller.h"

namespace game::screens {
namespace {

using mahjong::CurrentGameSettings;
using testing::ElementsAre;

class TileSelectTest : public SelectTest {
 protected:
  static CurrentGameSettings& settings() { return *CurrentGameSettings::instance; }
  // One name for each kind that has a chosen card, so a list of three shows that no kind has two
  // cards marked.
  static std::vector<std::string> Selected() { return Showing("SelectedState"); }
};

TEST_F(TileSelectTest, APressChoosesOnceAndLeavesTheOtherKindsAlone) {
  Load("TileSelectScreen");
  EXPECT_THAT(Selected(), ElementsAre("TileStyleButton1", "TileSetButton1", "BackgroundButton1"));

  // The choice is made and stored when the pointer goes down. The release must not make it a
  // second time, which the single click sound confirms.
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
  // A style card takes on the chosen set but keeps its own style, so it is pictorial and still not
  // 3D. A set card keeps its own faces whatever is chosen.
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
  // The picture is recorded only when the tiles are dealt; before that their faces could be
  // missing from it.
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
      // Cuts the name at its last slash, so that all faces of a set count as one entry. The set is
      // sorted, so the background comes before the faces in the check below.
      if (name.starts_with("faces/")) drawn.insert(name.substr(0, name.rfind('/')));
    }
  }
  EXPECT_THAT(drawn, ElementsAre("backgrounds/walnut_table", "faces/pictorial"));
}

TEST_F(TileSelectTest, AnEmptyStoredNameMeansTheFirstButtonAndAnUnknownOneNone) {
  // One case for each kind: an empty name, a name that no button has, and a valid one.
  Preferences::SetString("tileControllerPrefabButtonName", "");
  Preferences::SetString("tileSpriteSetButtonName", "Gone");
  Preferences::SetString("backgroundTextureButtonName", "BackgroundButton2");
  Load("TileSelectScene");
  // No set button is marked, as none is called "Gone", yet the traditional tiles are in use so
  // that a board can still be dealt.
  EXPECT_THAT(Selected(), ElementsAre("TileStyleButton1", "BackgroundButton2"));
  EXPECT_EQ(settings().tileControllerPrefabButtonName, "TileStyleButton1");
  EXPECT_EQ(&settings().tileSpritesSet->object(), &Prefab("tile_sets/traditional"));
  EXPECT_EQ(settings().backgroundTexture->name, "backgrounds/indigo_waves");
  // The first button is used without being written back. "none" would be returned if the entry
  // were missing, so the stored value is seen to be untouched.
  EXPECT_EQ(Preferences::GetString("tileControllerPrefabButtonName", "none"), "");
}

// The hue, in degrees, of the mean colour of the pixels that differ between two pictures within
// a box, and how many there are.
struct Difference {
  int count = 0;
  // Stays 0 if nothing differs or if the mean is a pure grey, so it says something only together
  // with the count.
  double hue = 0;
};
// Both pictures must have the same size, as one index serves for both, and the box must lie inside
// them because it is not clipped. Pixels in the skipped box are left out of the count and the
// colour alike.
Difference Compare(const Image& from, const Image& to, const Rect& box, const Rect& skipped) {
  Difference difference;
  double sum[3] = {};
  for (int y = int(box.y); y < int(box.top()); ++y) {
    for (int x = int(box.x); x < int(box.right()); ++x) {
      if (x >= skipped.x && x < skipped.right() && y >= skipped.y && y < skipped.top()) continue;
      // Rows run from the top down in a picture, and up from the bottom on the screen.
      const auto at = std::size_t((to.height - 1 - y) * to.width + x) * Image::kBytesPerPixel;
      int distance = 0;
      for (int c = 0; c < 3; ++c) distance += std::abs(from.pixels[at + c] - to.pixels[at + c]);
      // The three channels' differences are added up: 16 in each makes 48 and counts, 15 in each
      // makes 45 and is passed over as too faint.
      if (distance < 48) continue;
      ++difference.count;
      // Sums the colour in the second picture, not the change. The sums need no division by the
      // count, since a hue depends only on the proportions of the channels.
      for (int c = 0; c < 3; ++c) sum[c] += to.pixels[at + c];
    }
  }
  const auto [low, high] = std::minmax({sum[0], sum[1], sum[2]});
  // Without a spread between the channels there is no hue, and the division below would be by
  // zero.
  if (high == low) return difference;
  const double span = high - low;
  // The strongest channel sets the base, 0 for red, 2 for green and 4 for blue, and the other two
  // shift it by up to one. Sums of 200, 100 and 0 give 0.5, which is 30 degrees; 100, 0 and 200
  // give 4.5, which is 270.
  const double sixth = high == sum[0]   ? (sum[1] - sum[2]) / span
                       : high == sum[1] ? 2 + (sum[2] - sum[0]) / span
                                        : 4 + (sum[0] - sum[1]) / span;
  // Brings a negative angle into the circle: sums of 200, 0 and 100 give -0.5, so -30 degrees,
  // which becomes 330.
  difference.hue = std::fmod(60 * sixth + 360, 360);
  return difference;
}

// Told apart by more than the check in its corner: the marks of focus and of a choice are of
// other hues, and each of the four states draws apart from the other three.
TEST_F(TileSelectTest, FocusAndSelectionLookApartOnEveryKindOfCard) {
  Load("TileSelectScene");
  const auto focus = ui::ButtonController::InCharge();
  for (const char* name : {"TileStyleButton2", "TileSetButton2", "BackgroundButton2"}) {
    SCOPED_TRACE(name);
    auto& card = *Find<SelectableButton>(name);
    const Bounds ring = card.object().Child<Renderer>("Highlighter")->bounds();
    const Vec3 low = Camera::Main()->WorldToScreen(ring.min());
    const Vec3 high = Camera::Main()->WorldToScreen(ring.max());
    // Five units in from the ring's upper right corner. The box from there to the corner holds the
    // check and is skipped, so the cards must differ elsewhere too.
    const Vec3 check = Camera::Main()->WorldToScreen(ring.max() - Vec3(5, 5, 0));
    const Rect box{low.x, low.y, high.x - low.x, high.y - low.y};
    const Rect corner{check.x, check.y, high.x - check.x, high.y - check.y};
    // Sets selection and focus directly, so that each can change without the other. When the card
    // is not to have the focus, ContinueButton gets it. Two frames let the change be drawn before
    // the capture.
    const auto shown = [&](bool isSelected, bool isFocused) {
      isSelected ? card.ShowSelectedState() : card.HideSelectedState();
      focus->SetActiveButton(isFocused ? &card : Find<ui::GenericButton>("ContinueButton"));
      Frames(2);
      return Capture();
    };
    // A braced list is evaluated from left to right, so the pictures are taken in this order: 0 is
    // plain, 1 selected, 2 focused and 3 both.
    const Image states[] = {shown(false, false), shown(true, false), shown(false, true),
                            shown(true, true)};
    for (int a = 0; a < 4; ++a) {
      // Starting at a + 1 compares each of the six pairs once.
      for (int b = a + 1; b < 4; ++b) {
        EXPECT_GT(Compare(states[a], states[b], box, corner).count, 200) << a << " and " << b;
      }
    }
    const double selected = Compare(states[0], states[1], box, corner).hue;
    const double focused = Compare(states[0], states[2], box, corner).hue;
    EXPECT_GT(std::abs(selected - focused), 25) << selected << " and " << focused;
  }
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
    // Taken after the load and before the step, because the log goes on growing from one way to
    // the next.
    const int handOvers = log().Count("Scene LoadingScene");
    key ? PressKey(*key) : Press(std::get<std::string>(way.by));
    Settle();
    EXPECT_EQ(Scenes::current(), way.to);
    // The bool counts as 1 or 0, so a hand-over must pass through LoadingScene exactly once and a
    // direct change not at all.
    EXPECT_EQ(log().Count("Scene LoadingScene") - handOvers, way.isHandedOver);
  }
}

TEST_F(SelectTest, ButtonsStayApartAndInsideTheSafeAreaAtEveryShape) {
  for (const char* scene : {"LevelSelectScene", "TileSelectScene"}) {
    // No insets, uneven ones with nothing on one side, and the same ones on opposite sides. They
    // are set before the load, so the scene is already laid out with them.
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
          // Buttons on pages out of view lie outside the screen by design and are passed over.
          if (!IsOnScreen(button->object().path())) continue;
          const Rect own = PixelsOf(button->object());
          EXPECT_TRUE(own.x >= safe.x && own.right() <= safe.right() && own.y >= safe.y &&
                      own.top() <= safe.top())
              << button->name();
          // Each button is compared with those before it, so each pair is checked once. Touching
          // edges do not overlap: a box that ends at 100 and one that starts there are apart.
          for (const Rect& other : taken) EXPECT_FALSE(Overlap(own, other)) << button->name();
          taken.push_back(own);
        }
        // Makes sure that the loop really met the buttons; with none in view, the checks above
        // would pass without testing anything.
        EXPECT_GE(taken.size(), 11u);
      }
    }
  }
}

}  // namespace
}  // namespace game::screens
