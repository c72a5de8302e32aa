/*
 * Hands out pictures of glyphs, rasterising each on its first request and keeping it in a page
 * texture. Picture looks up the key, Store copies a new bitmap into the first page whose shelves
 * have room, and EmptyPage supplies a blank page when none has. Entries point into pages, so
 * wiping a page must drop its entries as well.
 */
#include "engine/render/type/glyph_atlas.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace game::inline engine {
namespace {

constexpr int kPagePixels = 1024;
constexpr std::size_t kPageLimit = 3;
/// Clear pixels around each picture, so that filtering fades its edge and meets no neighbour.
constexpr int kMarginPixels = 1;
constexpr int kShelfStepPixels = 8;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  std::size_t hash = std::hash<const Font*>()(key.font) + key.index;
  for (const float part : {key.style.size, key.style.outline, key.style.shift}) {
    hash = hash * 8191 + static_cast<std::size_t>(part * 64);
  }
  return hash;
}

GlyphPicture GlyphAtlas::Picture(const Font& font, unsigned index, const GlyphStyle& style) {
  const Key key{&font, index, style};
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    // A glyph that shows nothing is remembered too, with no page. Store may erase other entries,
    // so the new one is inserted only after it returns.
    found = entries_.emplace(key, Store(font.Rasterise(index, style))).first;
  }
  if (Page* page = found->second.page) page->lastUsedFrame = Time::frameCount();
  return found->second.picture;
}

std::optional<glm::ivec2> GlyphAtlas::Page::Reserve(int width, int height) {
  // Rounding up lets pictures of similar height share a shelf: 21 becomes 24.
  height = (height + kShelfStepPixels - 1) / kShelfStepPixels * kShelfStepPixels;
  for (Shelf& shelf : shelves) {
    if (shelf.height != height || shelf.used + width > kPagePixels) continue;
    shelf.used += width;
    return glm::ivec2(shelf.used - width, shelf.top);
  }
  const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  if (top + height > kPagePixels) return std::nullopt;
  shelves.push_back({top, height, width});
  return glm::ivec2(0, top);
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap) {
  const int width = bitmap.width + 2 * kMarginPixels;
  const int height = bitmap.height + 2 * kMarginPixels;
  // Anything larger than a page would keep the loop below opening pages for ever.
  if (bitmap.coverage.empty() || std::max(width, height) > kPagePixels) return {};

  Page* page = nullptr;
  std::optional<glm::ivec2> corner;
  for (std::size_t i = 0; !corner; ++i) {
    page = i < pages_.size() ? &pages_[i] : &EmptyPage();
    corner = page->Reserve(width, height);
  }

  for (int y = 0; y < bitmap.height; ++y) {
    const int first = (corner->y + kMarginPixels + y) * kPagePixels + corner->x + kMarginPixels;
    std::copy_n(&bitmap.coverage[y * bitmap.width], bitmap.width, &page->texture.pixels[first]);
  }
  ++page->texture.revision;

  const Vec2 size(width, height);
  // Rows count from the top but v from the bottom: a picture 24 pixels high at row 0 has its lower
  // edge at 1000 / 1024.
  const Vec4 uv = Vec4(corner->x, kPagePixels - corner->y - height, size) / float{kPagePixels};
  const Vec2 bottomLeft(bitmap.left - kMarginPixels, bitmap.top + kMarginPixels - height);
  return {{&page->texture, {uv.x, uv.y, uv.z, uv.w}, {bottomLeft.x, bottomLeft.y, size.x, size.y}},
          page};
}

GlyphAtlas::Page& GlyphAtlas::EmptyPage() {
  const auto stalest = std::ranges::min_element(pages_, {}, &Page::lastUsedFrame);
  // When all pages were used in this frame, one more is opened beyond the limit. The deque keeps
  // the addresses of the others valid as it grows.
  const bool reuse = pages_.size() >= kPageLimit && stalest->lastUsedFrame != Time::frameCount();
  Page& page = reuse ? *stalest
                     : pages_.emplace_back(Page{{.name = "glyphs",
                                                 .width = kPagePixels,
                                                 .height = kPagePixels,
                                                 .coverageOnly = true}});
  std::erase_if(entries_, [&](const auto& entry) { return entry.second.page == &page; });
  page.shelves.clear();
  page.texture.pixels.assign(kPagePixels * kPagePixels, 0);
  return page;
}

}  // namespace game::inline engine
