/*
 * Loads fonts by name, shapes strings into glyphs measured in ems, and rasterises single glyphs
 * into coverage bitmaps. Load finds or builds a Font around a shared Face, which keeps the mapped
 * file and the handles of both libraries alive. Shape asks HarfBuzz for glyphs and advances, then
 * overrides them for digits, control characters and missing glyphs. Rasterise takes the same glyph
 * indices to FreeType, so both libraries must read the same file.
 */
#include "engine/render/type/font.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <sys/mman.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <memory>

#include "engine/data/assets.h"
#include "engine/data/data_node.h"

namespace game::inline engine {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

/// A font file mapped into memory rather than read, so that only the parts in use are held.
class MappedFile {
 public:
  explicit MappedFile(const std::filesystem::path& path) {
    const OpenedFile file(path, FileKind::Font);
    size_ = static_cast<std::size_t>(file.size());
    // An empty file cannot be mapped, so it joins the path of a failed call. The mapping stays
    // valid after the descriptor is closed.
    void* mapped = size_ == 0 ? MAP_FAILED
                              : mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, file.descriptor(), 0);
    if (mapped == MAP_FAILED) throw DataError(fmt::format("{} cannot be read", path.string()));
    bytes_ = static_cast<const char*>(mapped);
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile() { munmap(const_cast<char*>(bytes_), size_); }

  const char* bytes() const { return bytes_; }
  std::size_t size() const { return size_; }

 private:
  const char* bytes_ = nullptr;
  std::size_t size_ = 0;
};

std::unique_ptr<MappedFile> MapFont(const DataNode& file) {
  try {
    return std::make_unique<MappedFile>(file.text);
  } catch (const DataError& failure) {
    file.Fail(fmt::format("the font {}", failure.what()));
  }
}

}  // namespace

/// FreeType draws the glyphs. HarfBuzz spaces them, since FreeType cannot read OpenType kerning.
/// Both read the file's bytes, which it holds.
struct Font::Face {
  explicit Face(const DataNode& file) : mapped(MapFont(file)) {
    const auto* data = reinterpret_cast<const FT_Byte*>(mapped->bytes());
    if (FT_Init_FreeType(&library) ||
        FT_New_Memory_Face(library, data, static_cast<FT_Long>(mapped->size()), 0, &outlines)) {
      // A constructor that throws does not run ~Face, so the library is released by hand here; the
      // mapping goes with its unique_ptr.
      FT_Done_FreeType(library);
      file.Fail(fmt::format("cannot read the font {}: it is no font", file.text));
    }
    FT_Stroker_New(library, &stroker);
    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so the
    // local owners may let go. The blob does not copy the bytes, which must therefore outlive it.
    const Owned<hb_blob_t> blob(
        hb_blob_create(mapped->bytes(), static_cast<unsigned>(mapped->size()),
                       HB_MEMORY_MODE_READONLY, nullptr, nullptr),
        hb_blob_destroy);
    const Owned<hb_face_t> face(hb_face_create(blob.get(), 0), hb_face_destroy);
    spacing = hb_font_create(face.get());
  }
  Face(const Face&) = delete;
  // The members are destroyed after this body, so the bytes are still mapped while both libraries
  // shut down. Closing the library also frees the face in `outlines`.
  ~Face() {
    hb_font_destroy(spacing);
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  unsigned GlyphOf(char character) const { return FT_Get_Char_Index(outlines, character); }
  // A new HarfBuzz font is scaled to its units per em, so its lengths are font units too: 512 of
  // 1024 make 0.5 ems.
  float ToEms(int fontUnits) const {
    return static_cast<float>(fontUnits) / outlines->units_per_EM;
  }
  float WidthOf(unsigned glyph) const { return ToEms(hb_font_get_glyph_h_advance(spacing, glyph)); }

  std::unique_ptr<MappedFile> mapped;
  FT_Library library = nullptr;
  FT_Face outlines = nullptr;
  FT_Stroker stroker = nullptr;
  hb_font_t* spacing = nullptr;
};

const Font* Font::Load(std::string_view name) {
  return CachedAsset<Font>(name, [name] {
    for (const DataNode& font : DataNode::Load(AssetPath("fonts.xml")).children) {
      if (font.Required("name").text != name) continue;
      const DataNode* bold = font.Attribute("bold");
      return Font(std::make_shared<Face>(font.Required("file")), bold ? Load(bold->text) : nullptr);
    }
    throw DataError(fmt::format("there is no font \"{}\"", name));
  });
}

void Font::LoadAll() {
  for (const DataNode& font : DataNode::Load(AssetPath("fonts.xml")).children) {
    Load(font.Required("name").text);
  }
}

Font::Font(std::shared_ptr<Face> face, const Font* bold) : face_(std::move(face)), bold_(bold) {
  hb_glyph_extents_t capital{};
  hb_font_get_glyph_extents(face_->spacing, face_->GlyphOf('H'), &capital);
  capHeight_ = face_->ToEms(capital.y_bearing);
  digitWidth_ = face_->WidthOf(face_->GlyphOf('0'));
}

std::vector<ShapedGlyph> Font::Shape(std::string_view text) const {
  const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_set_replacement_codepoint(buffer.get(), '?');
  hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
  // Separate letters are easier to read than ligatures.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                 HB_FEATURE_GLOBAL_END};
  hb_shape(face_->spacing, buffer.get(), &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    // A cluster is the byte offset at which the glyph's characters start, so it indexes straight
    // into the text.
    ShapedGlyph glyph{infos[i].codepoint, text[infos[i].cluster], face_->ToEms(places[i].x_offset),
                      face_->ToEms(places[i].x_advance)};
    // Index 0 means that the font lacks the character. A tab turns into a space, while a line feed
    // gets the room of a space but keeps its character, by which the layout breaks the line.
    if (glyph.index == 0 || static_cast<unsigned char>(glyph.character) < ' ') {
      const bool isControl = static_cast<unsigned char>(glyph.character) < ' ';
      if (isControl && glyph.character != '\n') glyph.character = ' ';
      glyph.index = face_->GlyphOf(isControl ? ' ' : '?');
      glyph.advance = face_->WidthOf(glyph.index);
    } else if (IsDigit(glyph.character)) {
      // Centres the digit in the common width: with 0.6 ems for the zero, a 1 that is 0.4 ems wide
      // starts 0.1 further right.
      glyph.offset = (digitWidth_ - face_->WidthOf(glyph.index)) / 2;
      glyph.advance = digitWidth_;
      // Nor may the glyph before it kern with the digit.
      if (i > 0 && !IsDigit(glyphs.back().character)) {
        glyphs.back().advance = face_->WidthOf(glyphs.back().index);
      }
    }
    glyphs.push_back(glyph);
  }
  return glyphs;
}

GlyphBitmap Font::Rasterise(unsigned index, const GlyphStyle& style) const {
  const FT_Face face = face_->outlines;
  // Some fonts round their size to whole pixels, so the design is scaled here.
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) return {};
  // Turns font units into 64ths of a pixel, as a 16.16 factor. With 1024 units to the em and a
  // size of 32 pixels it is 2.0, so 1024 units become 2048 64ths, or 32 pixels.
  const FT_Fixed scale = std::lround(face_->ToEms(1) * style.size * 64 * 0x10000);
  const FT_Matrix toPixels{scale, 0, 0, scale};
  FT_Outline_Transform(&face->glyph->outline, &toPixels);
  FT_Outline_Translate(&face->glyph->outline, ToFixed(style.shift), 0);

  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph)) return {};
  if (style.outline > 0) {
    FT_Stroker_Set(face_->stroker, ToFixed(style.outline), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, face_->stroker, /*inside=*/false, /*destroy=*/true);
  }
  const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true);
  // The owner is made after the conversion, which replaces the pointer when it succeeds and leaves
  // the old glyph when it fails; either is then freed once.
  const Owned<FT_GlyphRec> owner(glyph, FT_Done_Glyph);
  if (failed) return {};

  const FT_BitmapGlyphRec& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
  GlyphBitmap bitmap{drawn.left, drawn.top, static_cast<int>(drawn.bitmap.width),
                     static_cast<int>(drawn.bitmap.rows)};
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows lie `pitch` bytes apart, which need not be the width, so they are copied one at a time.
    const std::uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return bitmap;
}

}  // namespace game::inline engine
