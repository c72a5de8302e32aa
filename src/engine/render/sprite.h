// Pictures: textures, and the sprites that are cut from them.
//
// Both are named after their source under art/, such as "ui/panel". Loading one reads only its
// size: a texture's pixels are read when it is first drawn, and let go once it no longer is.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace game::inline engine {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  bool repeats = false;
  bool opaque = false;  ///< In every pixel, so it needs no blending.

  /// Only for a texture that code draws into, which has no file: premultiplied RGBA, top row first,
  /// or one byte a pixel where `coverageOnly` says so. Whoever changes the pixels raises
  /// `revision`.
  std::vector<std::uint8_t> pixels;
  /// Each byte of `pixels` is white of that opacity, premultiplied: a quarter of the memory for
  /// text.
  bool coverageOnly = false;
  int revision = 0;

  static const Texture* Load(std::string_view name);
};

struct Sprite {
  std::string name;
  const Texture* texture = nullptr;
  Rect uv;           ///< Its part of the texture, in fractions from the bottom left.
  Vec2 size;         ///< In units.
  Vec2 pivot{0.5f};  ///< In fractions of the size, from the bottom left.
  Vec4 border;       ///< The left, top, right and bottom that never stretch, in units.

  static const Sprite* Load(std::string_view name);
};

}  // namespace game::inline engine
