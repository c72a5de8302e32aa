// Typesetting: from a string to the place of each of its glyphs.
//
// Lines break at line feeds, and at spaces and hyphens where the box is too narrow. Text that still
// does not fit shrinks until it does. The capitals of a line are centred in its height, so a label
// centred on a button looks it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace game::inline engine {

class Font;

/// All that a layout depends on besides the words. The fields are those of Text.
struct TextFormat {
  const Font* font = nullptr;
  float size = 1;
  Vec2 pivot;
  Vec2 box;
  float lineHeight = 1;
  bool wraps = true;
  bool marks = false;

  bool operator==(const TextFormat&) const = default;
};

struct TextLayout {
  struct Glyph {
    const Font* font;
    unsigned index;
    Vec2 pen;                    ///< On the baseline, in units from the pivot.
    std::optional<Color> color;  ///< From a mark.
  };

  std::vector<Glyph> glyphs;  ///< Without the spaces.
  float size = 0;             ///< Of an em, after shrinking.
  int lineCount = 0;
  Rect block;
};

TextLayout LayOut(std::string_view text, const TextFormat& format);

}  // namespace game::inline engine
