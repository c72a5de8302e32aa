// Font: a typeface named in fonts.xml. It turns characters into glyphs, and glyphs into pictures.
//
// Lengths are in ems unless they say otherwise, so a layout holds at every size.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace game::inline engine {

struct ShapedGlyph {
  unsigned index = 0;  ///< In its font.
  char character = 0;  ///< The first byte of what it stands for.
  float offset = 0;    ///< From the pen to where it is drawn.
  float advance = 0;   ///< Kerning included.
};

/// How a glyph is to be rasterised, in pixels.
struct GlyphStyle {
  float size = 0;     ///< Of an em.
  float outline = 0;  ///< How far the shape is grown all round.
  float shift = 0;    ///< To the right, by less than a pixel.

  bool operator==(const GlyphStyle&) const = default;
};

struct GlyphBitmap {
  int left = 0;  ///< From the pen to the top left corner, y up.
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;  ///< Top row first.
};

class Font {
 public:
  static const Font* Load(std::string_view name);
  /// Loads every font of fonts.xml, so that one that cannot be read is named before any text needs
  /// it. Throws DataError.
  static void LoadAll();

  /// Its bolder companion, or itself.
  const Font& bold() const { return bold_ ? *bold_ : *this; }
  float capHeight() const { return capHeight_; }

  /// What is not UTF-8, or not in the font, comes out as a question mark. Every digit
  /// takes the same room.
  std::vector<ShapedGlyph> Shape(std::string_view text) const;
  /// Empty for a glyph that shows nothing.
  GlyphBitmap Rasterise(unsigned index, const GlyphStyle& style) const;

 private:
  struct Face;

  Font(std::shared_ptr<Face> face, const Font* bold);

  std::shared_ptr<Face> face_;
  const Font* bold_;
  float capHeight_ = 0;
  float digitWidth_ = 0;
};

}  // namespace game::inline engine
