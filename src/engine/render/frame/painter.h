// Painter: shows the running scene on a graphics device, drawing only when the picture changes, and
// then only where it does.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/frame/graphics_device.h"

namespace game::inline engine {

struct Picture;

class Painter {
 public:
  struct Stats {
    long framesDrawn = 0;
    /// Of the frame drawn last, as a whole draw of it would take.
    int drawCalls = 0;
    int triangles = 0;
    /// How much of the window it drew again, from 0 to 1.
    float drawnShare = 0;
  };

  /// Asked before each frame that it draws: whether what the device draws on still holds the frame
  /// drawn last, so that only what changed need be drawn. Without it, it always does.
  using HoldsLastFrame = std::function<bool()>;

  explicit Painter(
      GraphicsDevice& device, HoldsLastFrame holdsLastFrame = [] { return true; });
  ~Painter();

  /// Draws the scene unless it looks as it did the last time, and says whether it drew.
  bool Paint();
  /// Makes the next Paint draw in any case, and whole: the window has lost its picture.
  void Invalidate();
  /// Draws the scene and returns the whole window's picture, which is opaque.
  Image Capture();

  const Stats& stats() const { return stats_; }
  /// Where the last Paint drew, in whole pixels of the window from its bottom left, none
  /// overlapping: the rest of the window is as the frame before left it.
  const std::vector<Rect>& drawnAreas() const { return drawnAreas_; }

 private:
  void ReleaseLastScene();
  void ReleaseUnusedAssets();

  GraphicsDevice& device_;
  HoldsLastFrame holdsLastFrame_;
  std::unique_ptr<Picture> shown_;
  std::unique_ptr<Picture> next_;
  bool invalid_ = true;
  std::string drawnScene_;
  double lastReleaseTime_ = 0;
  Stats stats_;
  std::vector<Rect> drawnAreas_;
};

}  // namespace game::inline engine
