/*
 * Records what a scene shows as a `Picture` and checks which pixel rectangles differ from the
 * picture before, and whether a recorded picture still matches the live scene. `Show` records the
 * starting point, and `Changes` compares with it and then takes its place, so a test reads as a
 * chain of changes, each measured from the last. Calls to `Changes` with an unused result are
 * there to take a preparation into the base picture.
 */
#include "engine/render/frame/picture.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/components.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/text.h"
#include "engine/support/bare_engine_test.h"
#include "engine/system/screen.h"
#include "engine/widgets/graphics.h"

namespace game::inline engine {

// Stands in the namespace of `Rect`, where GoogleTest finds it by argument-dependent lookup, so
// that a failed comparison shows the four numbers.
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("{} {} {} {}", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace game::inline engine

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Not;
using testing::Pointwise;
using testing::UnorderedElementsAre;

/// The window is 1280 x 800 and the camera sees 16 x 10 units, so a unit is 80 pixels, and the
/// world's origin is at 640 400 from the bottom left.
class PictureTest : public BareEngineTest {
 protected:
  PictureTest() { RegisterEngineComponents(); }

  void Show(const std::string& content) {
    Open("<Object name='Camera' position='0 0 -10'><Camera/></Object>" + content);
    // Without this the first call of `Changes` would compare with an empty picture.
    before.Record();
  }

  /// What differs from the picture before, which the next call compares with.
  std::vector<Rect> Changes() {
    Picture after;
    after.Record();
    // Must come before the move below, which replaces the picture compared with.
    std::vector<Rect> changes = after.Difference(before);
    before = std::move(after);
    return changes;
  }

  /// A sprite one unit square, which covers 82 pixels square with the margin for rounding.
  static std::string Square(std::string_view name, std::string_view position,
                            std::string_view more = "") {
    return fmt::format(
        "<Object name='{}' position='{}' {}><SpriteRenderer sprite='ui/white' size='1 "
        "1'/></Object>",
        name, position, more);
  }
  /// The pixels of such a square at a place in the world.
  static Rect SquareAt(float x, float y) { return {599 + 80 * x, 359 + 80 * y, 82, 82}; }

  Picture before;
};

TEST_F(PictureTest, DiffersWhereItemsChangeCameOrWentAndNowhereElse) {
  std::string squares;
  // Eleven squares edge to edge, so that a change to one has close neighbours which must stay out
  // of the result.
  for (int x = -5; x <= 5; ++x) squares += Square(fmt::format("S{}", x), fmt::format("{} 2 0", x));
  Show(squares + Square("Hidden", "0 -2 0") + Square("Gone", "-3 -2 0"));
  Object& hidden = *Find("Hidden");
  hidden.SetActive(false);
  // Takes the hiding into the base, after which a second look finds nothing.
  Changes();
  EXPECT_THAT(Changes(), IsEmpty());

  Find("S2")->Translate(kRight * 0.5f);
  // S2 began at 599 + 80 x 2 = 759 and 359 + 80 x 2 = 519. Half a unit is 40 pixels, so its old
  // and new places join to a width of 82 + 40 = 122.
  EXPECT_THAT(Changes(), ElementsAre(Rect{759, 519, 122, 82}));

  // Far apart, each is drawn on its own.
  Find<Renderer>("S-5")->material().color = kRed;
  Find<Renderer>("S5")->material().color = kRed;
  EXPECT_THAT(Changes(), UnorderedElementsAre(SquareAt(-5, 2), SquareAt(5, 2)));

  // One comes and one goes, and either way the place is a change.
  hidden.SetActive(true);
  Find("Gone")->SetActive(false);
  EXPECT_THAT(Changes(), UnorderedElementsAre(SquareAt(0, -2), SquareAt(-3, -2)));
}

TEST_F(PictureTest, KeepsWhereAMeshWasAfterTheMeshChanges) {
  Show("<Object name='Net'><MeshRenderer mesh='quad'/></Object>");
  Mesh& mesh = Find<MeshRenderer>("Net")->ownMesh();
  Changes();
  // The earlier picture must have noted where the mesh was, for the mesh itself now holds just the
  // new place. Both places have to be drawn, the old one to clear it.
  for (Mesh::Vertex& vertex : mesh.vertices) vertex.position.x += 3;
  mesh.Commit();
  EXPECT_THAT(Changes(), UnorderedElementsAre(SquareAt(0, 0), SquareAt(3, 0)));
}

TEST_F(PictureTest, StaysWithinTheViewAndMergesBeyondAFewRectangles) {
  Show(Square("Edge", "7.9 0 0") + Square("A", "-6 -4 0") + Square("B", "-3 -4 0") +
       Square("C", "0 -4 0") + Square("D", "3 -4 0") + Square("E", "6 -4 0"));
  Find<Renderer>("Edge")->material().color = kRed;
  // The square starts at 599 + 80 x 7.9 = 1231 and would end at 1313, so the window's edge at 1280
  // cuts it to 49.
  EXPECT_THAT(Changes(), ElementsAre(Rect{1231, 359, 49, 82}));

  for (const char* name : {"A", "B", "C", "D", "E"}) Find<Renderer>(name)->material().color = kRed;
  // The neighbours that waste the least when merged.
  std::vector<float> widths;
  for (const Rect& rect : Changes()) widths.push_back(rect.width);
  std::ranges::sort(widths);
  // Five changes come out as four rectangles. Two neighbours are 3 units apart, so the merged one
  // is 3 x 80 + 82 = 322 wide. Which pair it is stays open, hence the sorted widths.
  EXPECT_THAT(widths, Pointwise(FloatNear(2), {82, 82, 82, 3 * 80 + 82}));
}

TEST_F(PictureTest, IsTheWholeWindowWhenTheViewOrMostOfThePictureChanges) {
  Show("<Object name='Big'><SpriteRenderer sprite='ui/white' size='12 8'/></Object>" +
       Square("Small", "0 0 0"));
  // Set by "another camera" and used by the two changes after it, so these three must keep their
  // order.
  Camera* second = nullptr;
  // The big sprite covers 12 x 8 of 16 x 10 units, or 60% of the view. The others alter how
  // everything is seen, so even a camera move of 0.01 counts as a change of the whole window.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"most", [] { Find<Renderer>("Big")->material().color = kRed; }},
      {"camera", [] { Find("Camera")->Translate(kUp * 0.01f); }},
      {"background", [] { Find<Camera>("Camera")->background = kRed; }},
      {"light", [] { Find("Small")->Add<Light>(); }},
      {"another camera",
       [&] {
         second = Instantiate(*Find("Camera")).Get<Camera>();
         second->viewport = {0, 0, 0.5f, 1};
       }},
      {"the cameras' order", [&] { second->depth = -1; }},
      {"a camera fewer", [&] { second->object().SetActive(false); }},
      {"window", [] { Screen::SetWindowSize(1280, 801); }}};
  for (const auto& [name, change] : changes) {
    change();
    // Read anew in each round, because the last change makes the window a pixel taller.
    const Rect window{0, 0, Screen::windowSize().x, Screen::windowSize().y};
    EXPECT_THAT(Changes(), ElementsAre(window)) << name;
  }
}

/// Whatever a picture is drawn from, once changed, makes it no longer current, and only then.
TEST_F(PictureTest, IsCurrentUntilAnythingThatItShowsChanges) {
  Show(
      Square("Sprite", "-4 0 0") +
      "<Object name='Canvas' position='-2 0 0'><CanvasImage sprite='ui/white' size='1 1'/></Object>"
      "<Object name='Words' position='0 2 0'><TextMesh text='A'/></Object>"
      "<Object name='Net' position='2 0 0'><MeshRenderer mesh='quad'/></Object>"
      "<Object name='Line'><LineRenderer/></Object>"
      "<Object name='Sparks' position='0 -2 0'><ParticleSystem/></Object>");
  // Set in code after the scene was recorded, so the next line records the scene again with the
  // line in it.
  Find<LineRenderer>("Line")->points = {{-1, -3, 0}, {1, -3, 0}};
  Changes();
  // The sprite points to this texture and a renderer will point to the sprite, so both are
  // declared outside the changes and outlive them.
  Texture drawn{.name = "drawn", .width = 1, .height = 1, .pixels = {255, 255, 255, 255}};
  const Sprite onDrawn{.name = "drawn", .texture = &drawn, .uv = {0, 0, 1, 1}, .size = {1, 1}};
  // The order matters in places. The texture's revision counts only once "its sprite" has put that
  // texture on show, and the sprite is switched off after the last change that needs it visible.
  // The revision alone is raised, with the pixels left as they are.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a sprite's colour", [] { Find<SpriteRenderer>("Sprite")->color = kRed; }},
      {"its shared material", [] { Find<Renderer>("Sprite")->sharedMaterial()->color = kCyan; }},
      {"its size",
       [] {
         Find<SpriteRenderer>("Sprite")->size = {2, 1};
       }},
      {"its sprite", [&] { Find<SpriteRenderer>("Sprite")->sprite = &onDrawn; }},
      {"its texture's pixels", [&] { ++drawn.revision; }},
      {"its place", [] { Find("Sprite")->Translate(kUp); }},
      {"its order", [] { Find<Renderer>("Canvas")->sortingOrder = -1; }},
      {"its switch", [] { Find<Renderer>("Sprite")->SetEnabled(false); }},
      {"a canvas's fill", [] { Find<CanvasImage>("Canvas")->fillAmount = 0.5f; }},
      {"a text", [] { Find<Text>("Words")->text = "B"; }},
      {"its colour", [] { Find<Text>("Words")->color = kGreen; }},
      {"its outline", [] { Find<Text>("Words")->outline = 0.1f; }},
      {"a mesh's colour", [] { Find<MeshRenderer>("Net")->color = kRed; }},
      {"its shape",
       [] {
         Mesh& mesh = Find<MeshRenderer>("Net")->ownMesh();
         mesh.vertices[0].position.y -= 0.5f;
         // Tells that the vertices have changed.
         mesh.Commit();
       }},
      {"a line", [] { Find<LineRenderer>("Line")->points[1].y += 1; }},
      {"something new", [] { Instantiate(*Find("Canvas")); }},
      {"the camera", [] { Find("Camera")->Translate(kRight * 0.01f); }},
      {"its background", [] { Find<Camera>("Camera")->background = kRed; }},
      {"the window", [] { Screen::SetWindowSize(1280, 801); }},
      // Last, since they move from then on.
      {"particles", [&] {
         Find<ParticleSystem>("Sparks")->burst = 5;
         Find<ParticleSystem>("Sparks")->Play();
         // The burst needs a frame to appear.
         Frames(1);
       }}};
  for (const auto& [name, change] : changes) {
    // A frame in which nothing is changed must leave the picture current, or the check after the
    // change would prove nothing.
    Frames(1);
    EXPECT_TRUE(before.IsCurrent()) << "before " << name;
    change();
    EXPECT_FALSE(before.IsCurrent()) << name;
    // Also records the changed scene, which makes the picture current for the next round.
    EXPECT_THAT(Changes(), Not(IsEmpty())) << name;
  }
}

}  // namespace
}  // namespace game::test
