// GlyphAtlas: the pictures of the glyphs in use, packed into a texture as they are asked for.
//
// One page serves most screens. Further ones are opened as needed, up to a limit after which the
// page that has gone unused longest is wiped; a page that the present frame uses never is.
#pragma once

#include <deque>
#include <unordered_map>

#include "engine/render/sprite.h"
#include "engine/render/type/font.h"

namespace game::inline engine {

struct GlyphPicture {
  const Texture* texture = nullptr;  ///< Null for a glyph that shows nothing.
  Rect uv;
  Rect area;  ///< In pixels from the pen.
};

class GlyphAtlas {
 public:
  /// The largest em that may be asked for, in pixels.
  static constexpr float kLargestSize = 256;

  /// Like the assets, it lasts as long as the process.
  static GlyphAtlas& Shared();

  /// Good until the end of the frame.
  GlyphPicture Picture(const Font& font, unsigned index, const GlyphStyle& style);

 private:
  struct Key {
    const Font* font;
    unsigned index;
    GlyphStyle style;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  /// A row of pictures of about one height, filled from the left.
  struct Shelf {
    int top, height, used = 0;
  };
  struct Page {
    Texture texture;
    std::vector<Shelf> shelves;
    long lastUsedFrame = 0;

    /// Reserves room and returns its top left corner; nothing when the page is full.
    std::optional<glm::ivec2> Reserve(int width, int height);
  };
  struct Entry {
    GlyphPicture picture;
    Page* page = nullptr;
  };

  Entry Store(const GlyphBitmap& bitmap);
  Page& EmptyPage();

  std::deque<Page> pages_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace game::inline engine
