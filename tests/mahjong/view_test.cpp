/*
 * Checks how the board is scaled, moved and drawn, by measuring tile positions and captured
 * pictures in a running game. The fixture reads zoom and pan from two scene objects and offers two
 * measures: whether each remaining tile is inside the window, and how much of the window a board
 * covers. The tests then resize, zoom, drag and pinch during and after a deal. The last one
 * renders the tile pictures alone and compares them pixel by pixel.
 */
#include <set>

#include "engine/render/camera.h"
#include "engine/system/screen.h"
#include "mahjong/board/board_fit.h"
#include "mahjong/board_test.h"

namespace game::mahjong {
namespace {

class View : public BoardTest {
 protected:
  static float Zoom() { return Find("ParentObject")->localScale().x; }
  static Vec2 Pan() { return Find("TilesContainer")->position(); }

  /// The share of the window's width and of its height that the box round what differs between
  /// the pictures takes. A shadow on the felt differs too little to count.
  static Vec2 CoveredShare(const Image& bare, const Image& board) {
    constexpr int kLeastDifference = 90;
    // The box starts inside out, so the first differing pixel sets both corners. If none differs,
    // the result is -1 in each direction, which no real board can give.
    glm::ivec2 low(board.width, board.height);
    glm::ivec2 high(-1);
    for (int y = 0; y < board.height; ++y) {
      for (int x = 0; x < board.width; ++x) {
        const size_t at = (static_cast<size_t>(y) * board.width + x) * Image::kBytesPerPixel;
        int difference = 0;
        for (size_t c = 0; c < 3; ++c) {
          // The largest difference among the first three bytes counts, not their sum. Both
          // pictures must have the same size, as one index serves both.
          difference = std::max(difference, std::abs(board.pixels[at + c] - bare.pixels[at + c]));
        }
        if (difference <= kLeastDifference) continue;
        low = glm::min(low, glm::ivec2(x, y));
        high = glm::max(high, glm::ivec2(x, y));
      }
    }
    // Both corners belong to the box, hence the 1: columns 10 to 19 are 10 wide.
    return Vec2(high - low + 1) / Vec2(board.width, board.height);
  }

  /// Every tile lies on the screen, under the bar.
  void ExpectFitted() {
    // The window is 80 units high whatever its size in pixels. At a height of 1080 a unit is 13.5
    // pixels, and the bar ends at about 93.
    const float barBottom = Screen::size().y * 6.9f / 80;
    for (const TileController* each : board().pile().Remaining()) {
      // Half a tile in pixels, taken from the container's current scale. Where gives the centre,
      // so this has to be added and subtracted to reach the edges.
      const Vec2 half =
          Vec2(2.9f, 3.9f) * Find("TilesContainer")->localScale().x * Screen::size().y / 80.0f;
      const Vec2 at = Where(each->object());
      ASSERT_TRUE(at.x - half.x > -1 && at.x + half.x < Screen::width() + 1) << at.x;
      ASSERT_TRUE(at.y - half.y > barBottom && at.y + half.y < Screen::height()) << at.y;
    }
  }
};

TEST(BoardFit, IsTheLargestScaleInThousandthsAndNeverZero) {
  const Rect stage{-50, -40, 100, 80};
  EXPECT_FLOAT_EQ(FitBoard({10, 10}, stage, 8).scale, 3);
  EXPECT_FLOAT_EQ(FitBoard({90, 10}, stage, 8).scale, 1.111f);
  EXPECT_FLOAT_EQ(FitBoard({10, 64}, stage, 8).scale, 1.093f);
  // With 100 in place of 8, more than the stage's height of 80, the scale stops at its floor
  // instead of reaching zero or less.
  EXPECT_FLOAT_EQ(FitBoard({10, 64}, stage, 100).scale, 0.001f);
  EXPECT_EQ(FitBoard({10, 64}, stage, 8).center, Vec2(0, -2.56f));
}

TEST_F(View, TheBoardFitsInEitherStyleAfterAResizeEvenDuringTheDeal) {
  for (const char* style : {"ivory", "porcelain"}) {
    Resize(2100, 900);
    UseStyle(style);
    player.Open(PyramidText());
    Wait(1);
    // The deal is still running here, so the new size has to reach tiles that are yet to be laid.
    Resize(800, 600);
    player.UntilDealt();
    ExpectFitted();
    Resize(1920, 1080);
    ExpectFitted();
  }
}

// The 3D pile is given a tile more room across, and more than a tile more up and down, than a
// sprite pile: on this board that alone leaves it 11 points of the window behind in each
// direction. The tilt may cost little more.
TEST_F(View, TheTiltedBoardFillsTheWindowNearlyAsTheFlatOnesDo) {
  // Of these 13 points, 11 are the extra room described above, which leaves about 2 for the tilt.
  constexpr float kTolerance = 0.13f;
  Resize(1024, 768);
  const auto covered = [this](const char* style) {
    UseStyle(style);
    Deal(std::ranges::find(ShippedBoards(), "Volcano", &BoardData::name)->xmlTextData);
    // The dealt board must be captured before HideAll empties the table for the bare picture.
    const Image dealt = Capture();
    board().pile().HideAll();
    return CoveredShare(Capture(), dealt);
  };
  const Vec2 tilted = covered("porcelain");
  for (const char* flat : {"ivory", "jade", "wood"}) {
    const Vec2 share = covered(flat);
    EXPECT_GT(tilted.x, share.x - kTolerance) << flat << " " << share.x << " " << tilted.x;
    EXPECT_GT(tilted.y, share.y - kTolerance) << flat << " " << share.y << " " << tilted.y;
  }
}

TEST_F(View, AZoomWhileTheLayersAreBuiltLeavesThemInPlace) {
  for (const char* style : {"ivory", "porcelain"}) {
    UseStyle(style);
    Deal(PyramidText());
    Wait(1);
    const auto undisturbed = player.Tiles();

    player.Open(PyramidText());
    // Pressed right after Open, while the layers are being built. The finished tiles must lie
    // within a tenth of a pixel of those from the undisturbed deal, compared in the same order.
    Press("ZoomInButton");
    player.UntilDealt();
    Wait(1);
    for (size_t i = 0; const auto& each : player.Tiles()) {
      ASSERT_LT(glm::distance(each.pixel, undisturbed[i++].pixel), 0.1f) << style;
    }
  }
}

TEST_F(View, AMouseAloneZoomsPansAndReturns) {
  Deal(PyramidText());
  const Vec2 rest = Pan();
  // At zoom 1 a drag must leave the board where it is.
  Drag({600, 400}, {900, 400}, 0.3);
  EXPECT_EQ(Pan(), rest);

  Click("ZoomInButton", 1);
  EXPECT_EQ(Zoom(), 2);
  Click("ZoomPopupDialog/OkButton");
  Drag({300, 400}, {500, 400}, 0.3);
  // 200 pixels move the board 20 units. The next drag of 1100 pixels would add 110, but the pan
  // stops at 64.
  EXPECT_NEAR(Pan().x, 20, 0.01);
  Drag({100, 400}, {1200, 400}, 0.3);
  EXPECT_NEAR(Pan().x, 64, 0.01);

  Wait(1);
  // Two taps with no wait between them restore both zoom and pan.
  Tap({600, 400});
  Tap({600, 400});
  Wait(0.6);
  EXPECT_EQ(Zoom(), 1);
  EXPECT_LT(glm::distance(Pan(), rest), 0.001f);
  EXPECT_TRUE(Find("ZoomInButton"));
}

TEST_F(View, APinchZoomsAboutTheFingersWithinItsLimits) {
  Deal(PyramidText());
  Wait(1);
  const Vec2 under = player.Tiles()[30].pixel;
  // The fingers spread sixfold, yet the zoom reaches just 2.4 in this short gesture. With 4 as the
  // last argument the same spread runs up to the limit of 6, and the reverse down to 1.
  Pinch(under, 50, 300, 20 / 25.0);
  EXPECT_NEAR(Zoom(), 2.4, 0.001);
  EXPECT_LT(glm::distance(player.Tiles()[30].pixel, under), 1);
  EXPECT_TRUE(Find("ZoomOutButton"));

  Pinch(under, 50, 300, 4);
  EXPECT_EQ(Zoom(), 6);
  Pinch(under, 300, 50, 4);
  EXPECT_EQ(Zoom(), 1);
  EXPECT_TRUE(Find("ZoomInButton"));
}

TEST_F(View, EveryFaceOfEverySetHasAPictureOfItsOwn) {
  LoadXml(kCamera + "<Object name='Face' scale='0.5'><SpriteRenderer/></Object>");
  Resize(160, 120);
  Find<Camera>()->background = kWhite;
  // The set starts with the empty scene, so a sprite that draws nothing fails as a duplicate. It
  // is shared by the three tile sets, so a picture may not recur in another set either.
  std::set<std::vector<std::uint8_t>> pictures{Capture().pixels};
  for (const std::string set : {"traditional", "large_print", "pictorial"}) {
    const auto& sprites = Prefab("tile_sets/" + set).Get<TileSpritesSet>()->sprites;
    EXPECT_EQ(sprites.size(), 42u);
    for (const Sprite* sprite : sprites) {
      Find<SpriteRenderer>()->sprite = sprite;
      EXPECT_TRUE(pictures.insert(Capture().pixels).second) << sprite->name;
    }
  }
}

}  // namespace
}  // namespace game::mahjong
