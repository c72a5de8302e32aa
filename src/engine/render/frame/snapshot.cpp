/*
 * Works out a camera's view with transparency by capturing the window twice, over black and over
 * white, and comparing the two pixel by pixel. The capturing and the writing of files are left to
 * the installed device, so SetDevice has to come before either.
 */
#include "engine/render/frame/snapshot.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/base/process_wide.h"
#include "engine/render/camera.h"
#include "engine/system/screen.h"

namespace game::inline engine {
namespace {

constexpr int kOpaque = 255;
constexpr int kColorChannels = 3;

auto& installed = ProcessWide<std::optional<Snapshot::Device>>();

const Snapshot::Device& RequireDevice() {
  if (!installed) throw std::runtime_error("there is nothing to take a snapshot with");
  return *installed;
}

// The swapped background has to be in place while the device draws, since the capture shows the
// scene as it is then.
Image CaptureOver(Camera& camera, Color background) {
  const Color own = std::exchange(camera.background, background);
  Image window = RequireDevice().captureWindow();
  camera.background = own;
  return window;
}

}  // namespace

Image Snapshot::Of(Camera& camera) {
  const Image overBlack = CaptureOver(camera, kBlack);
  const Image overWhite = CaptureOver(camera, kWhite);

  const Rect screen = Screen::placeInWindow();
  const Rect view = camera.pixelRect();
  // Viewports count y upwards but image rows go down: in a window 600 high, y = 450 is row 150.
  // Clamping keeps the loops inside the capture.
  const auto toPixel = [&](float x, float y) {
    const Vec2 fromTopLeft(screen.x + x, overBlack.height - (screen.y + y));
    return glm::clamp(glm::ivec2(glm::round(fromTopLeft)), {0, 0},
                      {overBlack.width, overBlack.height});
  };
  const glm::ivec2 from = toPixel(view.x, view.top());
  const glm::ivec2 to = toPixel(view.right(), view.y);

  Image image{.width = to.x - from.x, .height = to.y - from.y};
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const int at = (y * overBlack.width + x) * Image::kBytesPerPixel;
      // The two differ by as much as the background shows through.
      const int alpha = kOpaque - std::max(overWhite.pixels[at] - overBlack.pixels[at], 0);
      for (int channel = 0; channel < kColorChannels; ++channel) {
        const int premultiplied = overBlack.pixels[at + channel];
        // Half-clear red reads 128 over black and 255 over white, so alpha is 128 and red 128 *
        // 255 / 128 = 255. A clear pixel has nothing to divide by.
        image.pixels.push_back(alpha ? std::min(premultiplied * kOpaque / alpha, kOpaque) : 0);
      }
      image.pixels.push_back(alpha);
    }
  }
  return image;
}

void Snapshot::SavePng(const Image& image, const std::filesystem::path& path) {
  RequireDevice().savePng(image, path);
}

void Snapshot::SetDevice(Device device) { installed = std::move(device); }

}  // namespace game::inline engine
