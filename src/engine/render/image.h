// Image: pixels in memory.
#pragma once

#include <cstdint>
#include <vector>

namespace game::inline engine {

struct Image {
  static constexpr int kBytesPerPixel = 4;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  ///< RGBA, top row first.

  bool operator==(const Image&) const = default;
};

}  // namespace game::inline engine
