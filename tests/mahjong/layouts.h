// Layouts for tests.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "mahjong/board_data.h"

namespace game::mahjong {

// Sizes and layers go in unchecked, so tests can also build faulty boards, such as one with a
// height of 0.
inline std::string LayoutText(int width, int height, const std::vector<std::string>& layers) {
  std::string text = fmt::format("<board><width>{}</width><height>{}</height>", width, height);
  for (const std::string& layer : layers) text += "<layer>" + layer + "</layer>";
  return text + "</board>";
}

// Needs a shipped board of that name, as the search result is used directly.
inline const std::string& PyramidText() {
  return std::ranges::find(ShippedBoards(), "Pyramid", &BoardData::name)->xmlTextData;
}

}  // namespace game::mahjong
