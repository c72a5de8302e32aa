// A window that draws again only where its picture changed shows, frame by frame, the pixels that a
// whole draw of the same picture would.

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "app/board_player.h"
#include "engine/input/input_queue.h"
#include "engine/render/frame/painter.h"
#include "engine/render/frame/picture.h"
#include "engine/render/meshes/mesh.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/system/screen.h"
#include "games/dots/game_manager.h"
#include "games/dots/shape.h"
#include "mahjong/board/board_screen_controller.h"
#include "mahjong/board_data.h"
#include "platform/gl/gl_device.h"
#include "support/game_test.h"

namespace game::test {
namespace {

using platform::EdgeSmoothing;
using platform::WindowPixels;

/// At the smallest size of the window, which is quicker to compare.
class PartialDrawing : public GameTest {
 protected:
  explicit PartialDrawing(std::string app = "", EdgeSmoothing smoothing = EdgeSmoothing::OnHardware,
                          WindowPixels window = WindowPixels::Kept)
      : GameTest(std::move(app)) {
    Resize(640, 480);
    Capture();  // For its OpenGL context, in which both devices draw.
    partDevice_ = platform::MakeGlDevice(smoothing, window);
    wholeDevice_ = platform::MakeGlDevice(smoothing, window);
    part_.emplace(*partDevice_);
    whole_.emplace(*wholeDevice_);
  }

  /// Holds the window, drawn where it changed, to the same picture drawn whole; and a picture that
  /// says it is current to what recording the scene would make.
  void Check() {
    const bool current = kept_.IsCurrent();
    Picture recorded;
    recorded.Record();
    if (current) {
      ++currentFrames;
      ASSERT_TRUE(recorded == kept_) << "a picture kept as current differs from the scene";
    }
    kept_ = std::move(recorded);

    if (part_->Paint() && part_->stats().drawnShare < 1) ++partialDraws;
    const Image drawn = partDevice_->ReadPixels();
    const Image expected = whole_->Capture();
    ASSERT_EQ(drawn.pixels.size(), expected.pixels.size());
    const auto [at, _] = std::ranges::mismatch(drawn.pixels, expected.pixels);
    if (at == drawn.pixels.end()) return;
    const int pixel = (at - drawn.pixels.begin()) / Image::kBytesPerPixel;
    const auto rgb = [&](const Image& image) {
      const std::uint8_t* color = &image.pixels[pixel * Image::kBytesPerPixel];
      return fmt::format("{} {} {}", color[0], color[1], color[2]);
    };
    FAIL() << fmt::format("frame {}: the pixel at {} {} is {}, not {}", ++mismatches_,
                          pixel % drawn.width, pixel / drawn.width, rgb(drawn), rgb(expected));
  }

  void Watch(int frames) {
    for (int i = 0; i < frames && !HasFatalFailure(); ++i) {
      Frames(1);
      Check();
    }
  }
  void WatchSeconds(double seconds) { Watch(seconds * Time::targetFrameRate()); }

  void Touch(Vec2 pixel) {
    PointerDown(pixel);
    Check();
    PointerUp(pixel);
    Check();
  }

  /// One finger through the points, a frame for each step of that many pixels.
  void Stroke(const std::vector<Vec2>& through, float stepPixels = 30) {
    PointerDown(through.front());
    Check();
    for (std::size_t i = 1; i < through.size(); ++i) {
      const int steps =
          std::max(1, RoundToInt(glm::distance(through[i - 1], through[i]) / stepPixels));
      for (int step = 1; step <= steps; ++step) {
        PointerMove(glm::mix(through[i - 1], through[i], float(step) / steps));
        Check();
      }
    }
    PointerUp(through.back());
    Check();
  }

  /// Two fingers side by side, their distance going from one number of pixels to the other.
  void Pinch(Vec2 center, float from, float to, int frames) {
    const auto place = [&](PointerEvent::Kind kind, float distance) {
      InputQueue::Push(PointerEvent{kind, center - Vec2(distance / 2, 0), 0});
      InputQueue::Push(PointerEvent{kind, center + Vec2(distance / 2, 0), 1});
      Frames(1);
      Check();
    };
    place(PointerEvent::Press, from);
    for (int frame = 1; frame <= frames; ++frame) {
      place(PointerEvent::Move, std::lerp(from, to, float(frame) / frames));
    }
    place(PointerEvent::Release, to);
  }

  void TearDown() override {
    // Had it drawn only whole windows, the comparisons would have shown little.
    if (drawsInPart) {
      EXPECT_GT(partialDraws, 0);
    }
    if (standsStill) {
      EXPECT_GT(currentFrames, 0);
    }
  }

  bool drawsInPart = true;
  /// At times, so that a picture is kept as current.
  bool standsStill = true;
  int partialDraws = 0;
  int currentFrames = 0;

 private:
  std::unique_ptr<GraphicsDevice> partDevice_;
  std::unique_ptr<GraphicsDevice> wholeDevice_;
  std::optional<Painter> part_;
  std::optional<Painter> whole_;
  Picture kept_;
  int mismatches_ = 0;
};

/// With and without smoothing the edges of its meshes, and on a window that loses its pixels at
/// each swap, each of which goes through other buffers.
class BoardDrawing : public PartialDrawing,
                     public testing::WithParamInterface<std::pair<EdgeSmoothing, WindowPixels>> {
 protected:
  BoardDrawing() : PartialDrawing("", GetParam().first, GetParam().second) {}
};

INSTANTIATE_TEST_SUITE_P(, BoardDrawing,
                         testing::Values(std::pair(EdgeSmoothing::OnHardware, WindowPixels::Kept),
                                         std::pair(EdgeSmoothing::OnHardware, WindowPixels::Lost),
                                         std::pair(EdgeSmoothing::Always, WindowPixels::Kept),
                                         std::pair(EdgeSmoothing::Always, WindowPixels::Lost)));

TEST_P(BoardDrawing, FromItsDealThroughMatchesAndAZoom) {
  Open("LoadingScene");
  app::BoardPlayer player(*this);
  player.Open(std::ranges::find(mahjong::ShippedBoards(), "Pyramid", &mahjong::BoardData::name)
                  ->xmlTextData);
  Check();
  for (int frame = 0; !Find<mahjong::BoardScreenController>() ||
                      Find<mahjong::BoardScreenController>()->isStillGenerating();
       ++frame) {
    ASSERT_LT(frame, 3000);
    ASSERT_NO_FATAL_FAILURE(Watch(1));
  }
  WatchSeconds(2.2);  // The clock.

  const auto tile = [&](mahjong::Place place) {
    const auto tiles = player.Tiles();
    return std::ranges::find(tiles, place, &app::BoardPlayer::Tile::place)->pixel;
  };
  const auto moves = player.Solution();
  Touch(tile(moves[0].first));
  WatchSeconds(1);  // Selected.
  Touch(Where("HintButton"));
  WatchSeconds(2);
  Touch(tile(moves[0].second));
  WatchSeconds(1);  // Matched.
  Pinch({320, 240}, 50, 200, 20);
  WatchSeconds(1);
}

TEST_F(PartialDrawing, TheTitle) {
  Load("TitleScene");
  WatchSeconds(6);  // Until the petals have fallen and it stands still.
}

TEST_F(PartialDrawing, ASwipeThroughTheLevels) {
  Load("LevelSelectScene");
  WatchSeconds(1);
  Stroke({{550, 240}, {100, 240}}, 30);
  WatchSeconds(1.5);
}

/// Something on the court always moves.
class BasketballDrawing : public PartialDrawing {
 protected:
  BasketballDrawing() : PartialDrawing("basketball", EdgeSmoothing::Always) { standsStill = false; }
};

TEST_F(BasketballDrawing, AThrow) {
  Load("ArcadeGameScene");
  if (Find("StartPanel")) Touch(Where("StartButton"));
  WatchSeconds(2);
  const Vec2 start = Screen::windowSize() * Vec2(0.8f, 0.9f);
  Stroke({start, start + Vec2(-60, -130)}, 15);
  WatchSeconds(2);
}

class DotsDrawing : public PartialDrawing {
 protected:
  DotsDrawing() : PartialDrawing("dots") {}
};

TEST_F(DotsDrawing, AStroke) {
  Load("Levels");
  Touch(Where("Level-1"));
  UntilScene("level");
  WatchSeconds(1);
  std::vector<Vec2> dots(FindAll<dots::Line>().size() + 1);
  for (const dots::Dot* dot : FindAll<dots::Dot>()) {
    for (const int step : dot->GetSequenceNumbers()) {
      if (step > 0) dots.at(step - 1) = Where(dot->object());
    }
  }
  Stroke(dots);
  WatchSeconds(1);
}

// Solids at one depth show the one drawn last, and a solid that comes, even far away, may change
// which that is.
TEST_F(PartialDrawing, ASolidThatComesChangesNoTieElsewhere) {
  OpenXml(R"(
    <Object name="Camera" position="0 0 -10"><Camera/></Object>
    <Object name="A" scale="4 4 1">
      <MeshRenderer mesh="quad"><material shader="Unlit" texture="backgrounds/red_lacquer"/></MeshRenderer>
    </Object>
    <Object name="B" position="1 0 0" scale="4 4 1">
      <MeshRenderer mesh="quad" color="0 1 0 1"><material shader="Unlit"/></MeshRenderer>
    </Object>
    <Object name="C" position="-6 3 0">
      <MeshRenderer mesh="quad" sortingOrder="-1" color="1 1 1 0"><material shader="Unlit"/></MeshRenderer>
    </Object>)");
  Watch(2);
  Find<MeshRenderer>("C")->color = kWhite;
  Watch(2);
  drawsInPart = false;  // It has to draw all of it.
}

}  // namespace
}  // namespace game::test
