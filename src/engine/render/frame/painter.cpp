#include "engine/render/frame/painter.h"

#include <algorithm>
#include <utility>

#include "engine/render/frame/draw_list.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace game::inline engine {
namespace {

/// What has left the screen is freed after one to two of these.
constexpr double kReleaseIntervalSeconds = 3;

}  // namespace

Painter::Painter(GraphicsDevice& device, HoldsLastFrame holdsLastFrame)
    : device_(device),
      holdsLastFrame_(std::move(holdsLastFrame)),
      shown_(std::make_unique<Picture>()),
      next_(std::make_unique<Picture>()) {}

Painter::~Painter() = default;

bool Painter::Paint() {
  ReleaseUnusedAssets();
  if (!invalid_ && shown_->IsCurrent()) return false;
  next_->Record();
  std::vector<Rect> changed;
  if (!invalid_) changed = next_->Difference(*shown_);
  // Even when they look the same: what is current is told from the newer one.
  std::swap(shown_, next_);
  if (!invalid_ && changed.empty()) return false;
  // Asked in any case: the answer may ready the window for the frame.
  const bool isKept = holdsLastFrame_();
  invalid_ = false;

  DrawList list(*shown_);
  if (isKept && !changed.empty()) list.areas = std::move(changed);
  if (device_.Draw(list)) {
    drawnAreas_ = std::move(list.areas);
  } else {
    drawnAreas_ = {{0, 0, list.windowSize.x, list.windowSize.y}};
  }
  ReleaseLastScene();

  float drawnPixels = 0;
  for (const Rect& area : drawnAreas_) drawnPixels += area.width * area.height;
  const float windowPixels = std::max(list.windowSize.x * list.windowSize.y, 1.0f);
  stats_ = {.framesDrawn = stats_.framesDrawn + 1, .drawnShare = drawnPixels / windowPixels};
  for (const Pass& pass : list.passes) {
    stats_.drawCalls += pass.batches.size();
    for (const Batch& batch : pass.batches) stats_.triangles += batch.triangleCount();
  }
  return true;
}

void Painter::Invalidate() { invalid_ = true; }

Image Painter::Capture() {
  Invalidate();
  Paint();
  Invalidate();  // This picture is never presented.
  return device_.ReadPixels();
}

// Otherwise a quick way through the menus would hold the textures of all of them at once.
void Painter::ReleaseLastScene() {
  if (std::exchange(drawnScene_, Scenes::current()) == Scenes::current()) return;
  device_.ReleaseUnused();
  // Since the first call, only the present picture has been on the screen.
  device_.ReleaseUnused();
}

void Painter::ReleaseUnusedAssets() {
  if (Time::realNow() - lastReleaseTime_ < kReleaseIntervalSeconds) return;
  lastReleaseTime_ = Time::realNow();
  device_.ReleaseUnused();
}

}  // namespace game::inline engine
