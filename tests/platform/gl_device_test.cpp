/*
 * Draws small scenes into an offscreen surface and compares single pixels with the colours that
 * blending, texturing, fog and smoothing should give. Show opens a scene and captures it, and At
 * reads from the last capture, so a test that alters a material has to call Capture again before
 * it looks. Further tests measure the process's memory around a draw, or replace the context, to
 * see what the device keeps, gives up and draws anew.
 */
#include "platform/gl/gl_device.h"

#include <malloc.h>

#include <fstream>
#include <set>
#include <string>

#include "engine/components.h"
#include "engine/render/meshes/mesh.h"
#include "engine/support/bare_engine_test.h"
#include "engine/system/screen.h"
#include "platform/gl/gl_surface.h"

namespace game::test {
namespace {

using Rgb = std::array<int, 3>;

// Each channel may be 3 of 255 off, which leaves room for the rounding of blended colours.
auto Near(int r, int g, int b) { return testing::Pointwise(testing::DoubleNear(3), Rgb{r, g, b}); }

/// A square window, so the screen is its middle 120 rows: 16 x 12 units of 10 pixels, on blue.
class GlDeviceTest : public BareEngineTest {
 protected:
  static constexpr int kSide = 160;

  GlDeviceTest() {
    RegisterEngineComponents();
    Screen::SetWindowSize(kSide, kSide);
  }

  void Show(const std::string& content) {
    Open(
        "<Object name='Camera' position='0 0 -10'>"
        "<Camera orthographicSize='6' background='0 0 1'/></Object>" +
        content);
    Capture();
  }
  void Capture() { picture = surface.painter().Capture(); }

  // Counts from the middle of the window, with y upwards and rows downwards: At(0, 3) reads column
  // 80 and row 80 - 30 = 50. Only the end of the whole picture is checked, so an x of 8 or more
  // reads from the row below.
  Rgb At(float x, float y) const {
    const int column = kSide / 2 + x * 10;
    const int row = kSide / 2 - y * 10;
    const std::uint8_t* pixel = &picture.pixels.at((row * kSide + column) * Image::kBytesPerPixel);
    return {pixel[0], pixel[1], pixel[2]};
  }

  platform::GlSurface surface{platform::GlSurface::Mode::Offscreen, kSide, kSide};
  Image picture;
};

TEST_F(GlDeviceTest, BlendsSpritesBetweenBarsAndHidesThemBehindSolids) {
  Show(R"(<Object name='Veil' position='0 5 0'>
            <SpriteRenderer sprite='ui/white' size='30 10' color='1 0 0 0.5'/></Object>
          <Object name='Near' position='-4 3 -2' scale='-2 2 2'>
            <MeshRenderer mesh='quad' color='0 0.5 0' material='matte'/></Object>
          <Object name='Far' position='4 3 2'><MeshRenderer mesh='cube' color='0 0.5 0' material='matte'/></Object>)");
  // The view reaches 6 units up and down, so a y of 7 lies in the black bar, although the veil
  // spans y from 0 to 10.
  EXPECT_THAT(At(0, 7), Near(0, 0, 0));
  EXPECT_THAT(At(0, -3), Near(0, 0, 255));
  // Half red over blue: 0.5 * 255 in each of the two channels.
  EXPECT_THAT(At(0, 3), Near(128, 0, 127));
  EXPECT_THAT(At(-4, 3), Near(0, 128, 0));
  // The cube lies behind the veil, so half of its green of 128 shows through; the quad at z -2 is
  // nearer to the camera and hides the veil.
  EXPECT_THAT(At(4, 3), Near(128, 64, 0));
}

TEST_F(GlDeviceTest, AtlasCellsStayPureAtEverySize) {
  for (const char* size : {"10 10", "0.8 0.8", "0.4 0.4", "0.2 0.2"}) {
    Show(fmt::format("<Object name='A'><SpriteRenderer sprite='ui/white' size='{}'/></Object>",
                     size));
    std::set<Rgb> colors;
    // Steps of half a pixel or less miss no pixel on the way. The factor 0.9 keeps y off the bars:
    // at y -6 the row would be 140, the first below the screen.
    for (float x = -6; x < 6; x += 0.05f) colors.insert({At(x, 0), At(0, x * 0.9f)});
    // Compared exactly, without Near, since even a slight mix with a neighbouring cell of the
    // atlas would add a third colour.
    EXPECT_EQ(colors, (std::set<Rgb>{{0, 0, 255}, {255, 255, 255}})) << size;
  }
}

TEST_F(GlDeviceTest, ShowsTexturesUprightAndFollowsTheirChanges) {
  Texture first{.width = 1, .height = 2, .pixels = {255, 0, 0, 255, 0, 255, 0, 255}};
  const Texture second{.width = 1, .height = 1, .pixels = {0, 0, 0, 255}};
  Show("<Object name='A' scale='10'><MeshRenderer mesh='quad'/></Object>");
  Material& material = Find<Renderer>("A")->material();
  // Assigning a whole material puts its other fields back to their defaults.
  material = {.texture = &first};
  Capture();
  EXPECT_THAT(At(0, 4), Near(255, 0, 0));
  EXPECT_THAT(At(0, -4), Near(0, 255, 0));

  // Byte 6 is the blue of the second pixel, which turns from green to cyan. The new revision is
  // what tells the device to upload the pixels again.
  first.pixels[6] = 255;
  ++first.revision;
  material.textureOffset.y = -1;
  material.secondTexture = &second;
  material.blend = 0.25f;
  Capture();
  // The offset moves the top of the quad past the texture's lower edge, where the cyan pixel goes
  // on instead of the red one coming round again. A quarter of black leaves 0.75 * 255 = 191.
  EXPECT_THAT(At(0, 4), Near(0, 191, 191));
}

TEST_F(GlDeviceTest, ShowsAOneByteTextureAsWhiteOfThatOpacity) {
  const Texture coverage{.width = 1, .height = 2, .pixels = {255, 0}, .coverageOnly = true};
  Show("<Object name='A' scale='10'><MeshRenderer mesh='quad'/></Object>");
  // Without transparency the pixel of opacity 0 could not let the blue background through.
  Find<Renderer>("A")->material() = {.texture = &coverage, .transparent = true};
  Capture();
  EXPECT_THAT(At(0, 4), Near(255, 255, 255));
  EXPECT_THAT(At(0, -4), Near(0, 0, 255));
}

TEST_F(GlDeviceTest, FogThickensWithDistance) {
  Show(R"(<Object name='A' scale='4'>
            <MeshRenderer mesh='quad' color='0 0 0' material='matte'/><SceneFog color='1 0 0' start='5' end='25'/>
          </Object>)");
  // The quad is 10 units from the camera, so the fog has come (10 - 5) / (25 - 5) = a quarter of
  // its way, and 255 / 4 is 64.
  EXPECT_THAT(At(0, 0), Near(64, 0, 0));
}

TEST_F(GlDeviceTest, SmoothingSoftensOnlyTheEdges) {
  Show(
      "<Object name='A' scale='4.1'><MeshRenderer mesh='quad' color='0 0 0' "
      "material='matte'/></Object>");
  // Smoothing is chosen when a device is made, so this one draws the open scene in place of the
  // surface's own.
  const auto device = platform::MakeGlDevice(platform::EdgeSmoothing::Always);
  picture = Painter(*device).Capture();
  EXPECT_THAT(At(0, 0), Near(0, 0, 0));
  // The edge is 2.05 units or 20.5 pixels from the middle, so it halves column 100: half black,
  // half blue.
  EXPECT_THAT(At(2.05f, 0), Near(0, 0, 128));
  EXPECT_THAT(At(3, 0), Near(0, 0, 255));
}

/// Anonymous memory in the process's pages, in bytes.
long ResidentAnonymousBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The label is 8 characters long, stol skips the blanks after it, and the number is in kB.
    if (line.starts_with("RssAnon:")) return std::stol(line.substr(8)) * 1024;
  }
  return 0;
}

/// As in the game, where the driver's freed buffers have raised both limits: freed memory then
/// stays on the heap, however much of it there is.
void KeepFreedMemoryOnTheHeap() {
  constexpr int kLimit = 32 << 20;
  // Blocks below this size come from the heap instead of their own mapping, which free would hand
  // back at once.
  mallopt(M_MMAP_THRESHOLD, kLimit);
  mallopt(M_TRIM_THRESHOLD, 2 * kLimit);
}

TEST_F(GlDeviceTest, GivesBackWhatReadingATextureFileTook) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "The sanitizer's allocator keeps the heap in its own way.";
#endif
  KeepFreedMemoryOnTheHeap();
  Show("<Object name='A'><SpriteRenderer sprite='ui/white' size='30 30'/></Object>");
  // Taken after a first sprite, so that what any sprite needs is not counted.
  const long before = ResidentAnonymousBytes();
  // An atlas of 600 x 760 with its mipmaps, which the driver holds in 2.4 MB; reading it takes
  // as much again.
  Show("<Object name='A'><SpriteRenderer sprite='tiles/ivory/side' size='30 30'/></Object>");
  // 600 * 760 * 4 bytes and a third more for the mipmaps make 2.4 MB. The limit has room for that
  // once, but not for a reading buffer of the same size left behind.
  EXPECT_LT(ResidentAnonymousBytes() - before, 3 << 20);
}

TEST_F(GlDeviceTest, LeavesNoFreePagesOnTheHeapAfterCompilingShaders) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "The sanitizer's allocator keeps the heap in its own way.";
#endif
  Show("<Object name='A'><MeshRenderer mesh='quad' color='0 0 0'/></Object>");
  KeepFreedMemoryOnTheHeap();
  // New shaders, which the driver compiles for the frame.
  Show(R"(<Object name='A' scale='4'>
            <MeshRenderer mesh='cube' color='0 0 0' material='matte'/><SceneFog color='1 0 0' start='5' end='25'/>
          </Object>
          <Object name='B'><SpriteRenderer sprite='ui/white' size='30 30' color='1 1 1 0.5'/></Object>)");
  const long before = ResidentAnonymousBytes();
  // Hands the heap's free pages back to the system, so the fall in resident memory shows how much
  // had been left lying free.
  malloc_trim(0);
  // All but the picture that the capture replaced, of 100 kB.
  EXPECT_LT(before - ResidentAnonymousBytes(), 256 << 10);
}

TEST_F(GlDeviceTest, ReleasesOnlyWhatHasLeftTheScreen) {
  // A change without a new revision shows only if the texture has to be uploaded again.
  Texture texture{.width = 1, .height = 1, .pixels = {255, 0, 0, 255}};
  Show("<Object name='A'><MeshRenderer mesh='quad'/></Object>");
  Renderer& renderer = *Find<Renderer>("A");
  renderer.material() = {.texture = &texture};
  Capture();
  texture.pixels = {0, 255, 0, 255};
  // Passes ten seconds with the object shown or hidden, painting once in each so that the device
  // can notice what is no longer drawn, then shows it and returns its colour.
  const auto colorAfterAWhile = [&](bool shown) {
    renderer.SetEnabled(shown);
    for (int second = 0; second < 10; ++second) {
      Frames(1 / kFrameSeconds);
      surface.painter().Paint();
    }
    renderer.SetEnabled(true);
    Capture();
    return At(0, 0);
  };
  // Has to come before the hidden case: once the texture is uploaded again, its red is gone.
  EXPECT_THAT(colorAfterAWhile(true), Near(255, 0, 0));
  EXPECT_THAT(colorAfterAWhile(false), Near(0, 255, 0));
}

/// As after a reset of the graphics card, which loses everything that the context held.
TEST_F(GlDeviceTest, DrawsAllAgainInANewContext) {
  Show(
      R"(<Object name='Sprite' position='-3 0 0'><SpriteRenderer sprite='ui/white' size='4 4'/></Object>
          <Object name='Cube' position='3 0 0' scale='3'><MeshRenderer mesh='cube' color='0 0.5 0'/></Object>)");
  const Image before = picture;
  EXPECT_FALSE(surface.RenewIfLost());
  surface.painter().Paint();  // Since a capture is never shown.
  // Nothing has changed since the last paint, so there is nothing to draw.
  EXPECT_FALSE(surface.painter().Paint());

  surface.Renew();
  // The scene is still the same, but the new context holds none of it, so the whole window has to
  // be drawn.
  EXPECT_TRUE(surface.painter().Paint());
  EXPECT_EQ(surface.painter().stats().drawnShare, 1);
  Capture();
  EXPECT_EQ(picture.pixels, before.pixels);
}

}  // namespace
}  // namespace game::test
