/*
 * Paints small scenes through a `Painter` whose device is a fake, then checks what reached the
 * device and what the painter reports about it. `Show` opens a scene and paints its first frame;
 * the tests then change the scene, call `Paint` again and read the passes, areas and statistics.
 * Sprites carry a number in their red channel, which `Marks` reads back from the vertices, so draw
 * order and batching can be compared as plain lists. Two switches, `keeps` and `holdsLastFrame`,
 * play a picture lost during drawing and one lost before it.
 */
#include "engine/render/frame/painter.h"

#include <fmt/core.h>

#include "engine/components.h"
#include "engine/render/frame/draw_list.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/visibility.h"
#include "engine/support/bare_engine_test.h"
#include "engine/system/screen.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class FakeDevice : public GraphicsDevice {
 public:
  // Copies what it is given, so that tests can look at it after `Paint` has returned. The result
  // tells the painter whether drawing just the areas was enough.
  bool Draw(const DrawList& list) override {
    passes = list.passes;
    areas = list.areas;
    return keeps;
  }
  Image ReadPixels() override { return {}; }
  void ReleaseUnused() override {}

  std::vector<Pass> passes;
  std::vector<Rect> areas;
  /// Whether it kept the last frame, and so drew only the areas.
  bool keeps = true;
};

class PainterTest : public BareEngineTest {
 protected:
  PainterTest() { RegisterEngineComponents(); }

  /// Paints the content under a camera that sees 16 x 10 units.
  void Show(const std::string& content) {
    Open("<Object name='Camera' position='0 0 -10'><Camera layers='Default'/></Object>" + content);
    painter.Paint();
  }

  /// A square sprite one unit across, which `Marks` reports by its mark.
  static std::string Square(int mark, std::string_view position, std::string_view more = "",
                            std::string_view sprite = "ui/white") {
    // The mark is both the object's name, for `Find`, and its red value: dividing by 255 here
    // makes the vertex's colour byte the mark again, so it must lie within 0 to 255.
    return fmt::format(
        "<Object name='{}' position='{}'><SpriteRenderer sprite='{}' size='1 1' color='{} 0 0' {}/>"
        "</Object>",
        mark, position, sprite, mark / 255.0, more);
  }

  /// The marks in each of the first camera's draw calls.
  std::vector<std::vector<int>> Marks() const {
    std::vector<std::vector<int>> calls;
    for (const Batch& batch : device.passes.at(0).batches) {
      calls.emplace_back();
      // A plain sprite has four vertices of one colour, so the first of them speaks for the
      // sprite. A batch without vertices of its own, as for the cube, gives an empty list.
      for (std::size_t i = 0; i < batch.vertices.size(); i += 4) {
        calls.back().push_back(batch.vertices[i].color[0]);
      }
    }
    return calls;
  }

  FakeDevice device;
  /// What the painter is told when it asks whether the device still holds the last frame.
  bool holdsLastFrame = true;
  int timesAsked = 0;
  // Declared after the device and the two fields that the callback reads, so they exist before the
  // painter does.
  Painter painter{device, [this] {
                    ++timesAsked;
                    return holdsLastFrame;
                  }};
};

TEST_F(PainterTest, DrawsSolidsThenBySortingOrderThenFarToNearThenInTreeOrder) {
  Show(Square(5, "0 0 9", "sortingOrder='1'") + Square(3, "0 0 0") + Square(4, "0 0 0") +
       Square(2, "0 0 5") + Square(1, "0 0 -5", "sortingOrder='-1'") +
       "<Object name='Solid'><MeshRenderer mesh='cube' sortingOrder='9'/></Object>");
  // The cube comes first despite its sorting order of 9, which counts only among its own kind.
  // Then 1 has the lowest order, 2 lies farther off than 3 and 4, these two tie and keep tree
  // order, and 5 is last by its order although it is the farthest.
  EXPECT_THAT(Marks(), ElementsAre(ElementsAre(), ElementsAre(1, 2, 3, 4, 5)));
}

TEST_F(PainterTest, LeavesOutWhatTheCameraCannotSee) {
  // The view reaches 8 units to each side and 5 up and down. Square 1 starts at 8.4 - 0.5 = 7.9
  // and just shows, while 2 starts at 8.1 and 3 ends at -5.1. Square 4 is behind the camera at
  // -10, 5 is switched off and 6 is on a layer that the camera leaves out.
  Show(Square(1, "8.4 0 0") + Square(2, "8.6 0 0") + Square(3, "0 -5.6 0") + Square(4, "0 0 -11") +
       Square(5, "0 0 0", "enabled='false'") + "<Object name='Other' layer='Other'>" +
       Square(6, "0 0 0") + "</Object>");
  EXPECT_THAT(Marks(), ElementsAre(ElementsAre(1)));
}

TEST_F(PainterTest, SharesACallOnlyWhereTheOrderCannotShow) {
  const std::string otherAtlas = Square(2, "0.5 0 0", "", "logo/logo");
  Show(Square(1, "0 0 0") + otherAtlas + Square(3, "3 0 0") + Square(4, "1 0 0") +
       Square(5, "1.9 0 0"));
  // Square 3 touches nothing before it and so may join 1 ahead of 2. Square 4 overlaps 2 and must
  // follow it. Square 5 is clear of 2 but overlaps 4, from 1.4 to 1.5, so it cannot go back to the
  // first call either.
  EXPECT_THAT(Marks(), ElementsAre(ElementsAre(1, 3), ElementsAre(2), ElementsAre(4, 5)));
}

TEST_F(PainterTest, DrawsCopiesOfAMeshTogetherWhateverTheirColours) {
  Show(R"(<Repeat var='n' from='1' to='144'>
            <Object name='Tile'><MeshRenderer mesh='cube' color='${n / 144} 1 1'/></Object>
          </Repeat>
          <Object name='Mirrored' scale='-1 1 1'><MeshRenderer mesh='cube'/></Object>
          <Object name='Faint'><MeshRenderer mesh='cube' color='1 1 1 0.5'/></Object>)");
  // One call for the 144 tiles, one for the mirrored cube, whose negative scale reverses its
  // winding, and one for the faint cube, which blends and so comes last.
  EXPECT_EQ(painter.stats().drawCalls, 3);
  EXPECT_EQ(painter.stats().triangles, 146 * 12);
  EXPECT_TRUE(device.passes[0].batches.back().state.blends);
}

TEST_F(PainterTest, DrawsOnceForEachChangeThatShowsAndNeverOtherwise) {
  Show(Square(1, "0 0 0") + Square(2, "50 0 0") +
       "<Object name='Net'><MeshRenderer mesh='quad'/></Object>");
  // Square 2 is out of view before and after the move, so there is nothing to draw.
  Find("2")->Translate(kRight);
  Frames(3);
  EXPECT_FALSE(painter.Paint());

  // The changes build on one another. "own mesh" comes before "reshape" so that the latter tests
  // `Commit` alone, which counts as a change even with the vertices left as they were. A capture
  // needs a frame although the picture is the same.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"move", [] { Find("1")->Translate(kUp); }},
      {"tint", [] { Find<Renderer>("1")->material().color.a = 0.5f; }},
      {"own mesh", [] { Find<MeshRenderer>("Net")->ownMesh(); }},
      {"reshape", [] { Find<MeshRenderer>("Net")->ownMesh().Commit(); }},
      {"light", [] { Find("Net")->Add<Light>(); }},
      {"hide", [] { Find("1")->SetActive(false); }},
      {"camera", [] { Find("Camera")->Translate(kUp); }},
      {"resize", [] { Screen::SetWindowSize(640, 400); }},
      {"capture", [this] { painter.Capture(); }}};
  for (const auto& [name, change] : changes) {
    change();
    EXPECT_TRUE(painter.Paint()) << name;
    EXPECT_FALSE(painter.Paint()) << name;
  }
}

// The device is asked for what changed, or for the whole window once it has lost its picture; the
// areas and share drawn are what the device drew, which is all of it when it kept nothing.
TEST_F(PainterTest, AsksForWhatChangedAndCountsWhatTheDeviceDrew) {
  Show(Square(1, "0 0 0") + Square(2, "5 0 0"));
  const Rect window{0, 0, Screen::windowSize().x, Screen::windowSize().y};
  EXPECT_THAT(device.areas, ElementsAre(window));

  // The old and new places together are 1 x 2 units of a view of 16 x 10, about 1.3% of the window
  // and well below the 5% allowed.
  Find("1")->Translate(kUp);
  ASSERT_TRUE(painter.Paint());
  ASSERT_EQ(device.areas.size(), 1);
  const Rect& changed = device.areas[0];
  EXPECT_TRUE(window.Contains({changed.x, changed.y}) &&
              window.Contains({changed.right(), changed.top()}));
  EXPECT_THAT(painter.drawnAreas(), ElementsAre(changed));
  EXPECT_GT(painter.stats().drawnShare, 0);
  EXPECT_LT(painter.stats().drawnShare, 0.05f);

  // Nothing in the scene has changed here, yet a frame is due and it covers the whole window.
  painter.Invalidate();
  ASSERT_TRUE(painter.Paint());
  EXPECT_THAT(device.areas, ElementsAre(window));
  EXPECT_THAT(painter.drawnAreas(), ElementsAre(window));
  EXPECT_EQ(painter.stats().drawnShare, 1);

  // The device is still asked for one area, but answers that it kept nothing, so the painter must
  // report the whole window as drawn.
  device.keeps = false;
  Find("1")->Translate(kUp);
  ASSERT_TRUE(painter.Paint());
  EXPECT_EQ(device.areas.size(), 1);
  EXPECT_THAT(painter.drawnAreas(), ElementsAre(window));
  EXPECT_EQ(painter.stats().drawnShare, 1);
}

// Whether the window still holds the last frame is asked once for each frame drawn, and only then,
// so that a still picture costs no question; when it does not, the frame is drawn whole.
TEST_F(PainterTest, DrawsWholeWhereTheLastFrameIsNotHeld) {
  Show(Square(1, "0 0 0") + Square(2, "5 0 0"));
  const Rect window{0, 0, Screen::windowSize().x, Screen::windowSize().y};
  EXPECT_EQ(timesAsked, 1);
  EXPECT_FALSE(painter.Paint());
  EXPECT_EQ(timesAsked, 1);

  // Unlike `keeps`, this is known before drawing, so the device is asked for the whole window from
  // the start.
  holdsLastFrame = false;
  Find("1")->Translate(kUp);
  ASSERT_TRUE(painter.Paint());
  EXPECT_EQ(timesAsked, 2);
  EXPECT_THAT(device.areas, ElementsAre(window));
  EXPECT_THAT(painter.drawnAreas(), ElementsAre(window));

  // That whole frame serves as a new base, and the next change is drawn by its area again.
  holdsLastFrame = true;
  Find("1")->Translate(kUp);
  ASSERT_TRUE(painter.Paint());
  EXPECT_EQ(device.areas.size(), 1);
  EXPECT_LT(painter.stats().drawnShare, 0.05f);
}

TEST_F(PainterTest, NineSliceKeepsItsBordersUntilThereIsNoRoom) {
  const Sprite sprite{.uv = {0, 0, 1, 1}, .size = {4, 4}, .pivot = {0, 0}, .border = {1, 0, 2, 0}};
  Show(Square(1, "0 0 0"));
  SpriteRenderer& renderer = *Find<SpriteRenderer>("1");
  renderer.sprite = &sprite;
  // Paints at a width and lists, for each slice from left to right, its right edge in units and
  // the texture coordinate there. Positions run from -1 to 1 over 16 units, hence the 8, and the
  // pivot at 0 puts the left edge at x = 0.
  const auto rightEdges = [&](float width) {
    renderer.size.x = width;
    painter.Paint();
    std::vector<float> edges;
    const auto& vertices = device.passes[0].batches.at(0).vertices;
    for (std::size_t i = 1; i < vertices.size(); i += 4) {
      edges.insert(edges.end(), {vertices[i].position.x * 8, vertices[i].uv.x});
    }
    return edges;
  };
  // Borders of 1 and 2 keep their size and the middle takes the other 4 of 7 units. In the texture
  // the cuts stay at 1/4 and 2/4.
  EXPECT_THAT(rightEdges(7), Pointwise(FloatNear(1e-4), {1.0, 0.25, 5.0, 0.5, 7.0, 1.0}));
  // The borders need 3 units and get 1.5, so both are halved and the middle slice goes away.
  EXPECT_THAT(rightEdges(1.5), Pointwise(FloatNear(1e-4), {0.5, 0.25, 1.5, 1.0}));
}

TEST_F(PainterTest, ACopySharesItsMaterialUntilItAsksForItsOwn) {
  Show("<Object name='A'><MeshRenderer><material shine='1'/></MeshRenderer></Object>");
  Renderer& original = *Find<Renderer>("A");
  Renderer& copy = Instantiate(original);
  EXPECT_EQ(copy.sharedMaterial(), original.sharedMaterial());
  // Asking for `material()` ends the sharing, so the check that both use the same one has to come
  // before this. The new material starts as a copy, which is why the shine is still 1 below.
  copy.material().color = kRed;
  EXPECT_EQ(*original.sharedMaterial(), (Material{.shader = Shader::Lit, .shine = 1}));
  EXPECT_EQ(copy.material().shine, 1);
}

TEST_F(PainterTest, WatchedObjectsHearOfComingAndGoingWithoutDrawing) {
  struct Listener : Component {
    void OnBecameVisible() override { heard += "in "; }
    void OnBecameInvisible() override { heard += "out "; }
    std::string heard;
  };
  Show(Square(1, "50 0 0"));
  Object& object = *Find("1");
  const Listener& listener = object.Add<Listener>();
  // Watching twice must not make the news come twice.
  VisibilityWatcher::Watch(object);
  VisibilityWatcher::Watch(object);
  // Out, in, still in, out: only the two crossings are heard, and nothing is painted in this loop.
  for (const float x : {50, 0, 1, -50}) {
    object.SetPosition(kRight * x);
    Frames(2);
  }
  EXPECT_EQ(listener.heard, "in out ");
}

}  // namespace
}  // namespace game::test
