// Packs the rendered pictures of one art folder into textures, and writes their index.
//
//   pack_art FOLDER SOURCE_ROOT RENDERED_ROOT OUTPUT_ROOT NAME...
//
// reads SOURCE_ROOT/FOLDER/NAME.svg and RENDERED_ROOT/FOLDER/NAME.png. See docs/art.md.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/image_file.h"
#include "platform/texture_file.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// Cells start and end on whole pixels of an atlas's smallest mipmap, and half such a pixel of
/// repeated edge surrounds each sprite, so filtering never reaches a neighbour.
constexpr int kAtlasLevels = 4;
// Four levels mean three halvings, so 1 << 3 = 8 pixels of the atlas become one pixel of its
// smallest level.
constexpr int kCellGrid = 1 << (kAtlasLevels - 1);
constexpr int kPadding = kCellGrid / 2;

// MakeAtlas tries no width beyond this and rejects layouts that come out higher.
constexpr int kLongestSide = 4096;
/// A larger picture gets a texture of its own, so that it takes memory only while it is shown.
constexpr int kLargestSharedPixels = 1024 * 1024;
/// So does a larger opaque one, which can then be drawn without blending.
constexpr int kLargestSharedOpaquePixels = 512 * 512;

// The index of alpha in a pixel. The colours come before it, so a loop up to kAlpha touches the
// colours alone.
constexpr int kAlpha = 3;

// Takes coordinates outside the image and gives the nearest edge pixel. MakeAtlas gets its
// repeated edges from this, and Halved its missing neighbours when a side is 1. The image needs at
// least one pixel, as std::clamp requires its bounds in order.
template <class AnyImage>
auto* PixelAt(AnyImage& image, int x, int y) {
  x = std::clamp(x, 0, image.width - 1);
  y = std::clamp(y, 0, image.height - 1);
  return &image.pixels[(y * image.width + x) * Image::kBytesPerPixel];
}

// The vector starts at zero, so every pixel is transparent black, and what no cell covers in an
// atlas stays so.
Image ClearImage(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(width * height * Image::kBytesPerPixel)};
}

bool IsOpaque(const Image& image) {
  for (std::size_t i = kAlpha; i < image.pixels.size(); i += Image::kBytesPerPixel) {
    if (image.pixels[i] != 255) return false;
  }
  return true;
}

// Scales the colours by alpha, so that Halved can take a plain average without a transparent
// pixel's colour seeping into its neighbours. Adding 127 rounds to the nearest: 200 at alpha 128
// gives (25600 + 127) / 255 = 100.
Image Premultiplied(Image image) {
  for (std::size_t i = 0; i < image.pixels.size(); i += Image::kBytesPerPixel) {
    std::uint8_t* pixel = &image.pixels[i];
    for (int c = 0; c < kAlpha; ++c) pixel[c] = (pixel[c] * pixel[kAlpha] + 127) / 255;
  }
  return image;
}

// Averages blocks of 2 by 2, where the 2 added before dividing by 4 rounds to the nearest. A side
// of 5 becomes 2 and leaves out the last column or row, while a side of 1 stays 1 and counts its
// pixel twice.
Image Halved(const Image& image) {
  Image half = ClearImage(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const std::array block{PixelAt(image, 2 * x, 2 * y), PixelAt(image, 2 * x + 1, 2 * y),
                             PixelAt(image, 2 * x, 2 * y + 1),
                             PixelAt(image, 2 * x + 1, 2 * y + 1)};
      std::uint8_t* pixel = PixelAt(half, x, y);
      for (int c = 0; c < Image::kBytesPerPixel; ++c) {
        pixel[c] = (block[0][c] + block[1][c] + block[2][c] + block[3][c] + 2) / 4;
      }
    }
  }
  return half;
}

/// One source file. Lengths are in units.
struct Art {
  // Includes the folder, as in FOLDER/NAME. It names the sprite, and also the texture when the
  // picture stands alone.
  std::string name;
  Image image;
  float width = 0;
  float height = 0;
  // Written to the index as read, without the division by pixels per unit that the lengths get.
  std::array<float, 2> pivot;
  // Left, top, right, bottom.
  std::array<float, 4> border;
  // Empty, "repeat" or "clamp". Anything but empty gives the picture a texture of its own.
  std::string textureMode;
  /// The top left of its picture in its texture, in pixels.
  int x = 0;
  int y = 0;

  // Adds the padding on both sides and rounds up to the grid: 100 + 8 = 108 becomes 112, while 56
  // + 8 = 64 stays 64.
  static int CellSide(int side) {
    return (side + 2 * kPadding + kCellGrid - 1) / kCellGrid * kCellGrid;
  }
  int cellWidth() const { return CellSide(image.width); }
  int cellHeight() const { return CellSide(image.height); }

  // The limits themselves are still shared: an opaque picture of 512 by 512 goes into the atlas,
  // and one pixel row more takes it out.
  bool standsAlone() const {
    return !textureMode.empty() ||
           image.width * image.height >
               (IsOpaque(image) ? kLargestSharedOpaquePixels : kLargestSharedPixels);
  }
};

// Reads the measures from the SVG and the pixels from the PNG. A source that cannot be used ends
// in an exception whose message names it.
Art LoadArt(const std::string& name, const fs::path& sources, const fs::path& rendered) {
  const fs::path source = sources / (name + ".svg");
  const auto fail = [&](std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", source.string(), what));
  };
  pugi::xml_document document;
  if (const auto result = document.load_file(source.c_str()); !result) fail(result.description());
  const pugi::xml_node root = document.document_element();
  // A missing attribute takes the fallback. An empty fallback holds no number, so the read fails,
  // which is what makes width and height compulsory.
  const auto read = [&](const char* attribute, const char* fallback, std::span<float> numbers) {
    std::istringstream text(root.attribute(attribute).as_string(fallback));
    for (float& number : numbers) text >> number;
    if (!text) fail(fmt::format("{} needs {} number(s)", attribute, numbers.size()));
  };

  Art art{.name = name,
          .image = Premultiplied(platform::LoadPng(rendered / (name + ".png"))),
          .textureMode = root.attribute("data-texture").value()};
  float pixelsPerUnit = 0;
  read("data-pixels-per-unit", "100", {&pixelsPerUnit, 1});
  read("width", "", {&art.width, 1});
  read("height", "", {&art.height, 1});
  read("data-pivot", "0.5 0.5", art.pivot);
  read("data-border", "0 0 0 0", art.border);
  // Has to come before the divisions below.
  if (pixelsPerUnit <= 0) fail("data-pixels-per-unit has to be positive");
  if (!art.textureMode.empty() && art.textureMode != "repeat" && art.textureMode != "clamp") {
    fail("data-texture is \"repeat\" or \"clamp\"");
  }

  // Sizes come from the SVG and not from the PNG, so rendering at another resolution leaves a
  // sprite as large as before: a width of 250 at 100 pixels per unit is 2.5 units.
  art.width /= pixelsPerUnit;
  art.height /= pixelsPerUnit;
  for (float& side : art.border) side /= pixelsPerUnit;
  return art;
}

/// Lays cells, which come tallest first, on shelves of that width. Returns the height they take.
int Shelve(std::span<Art> arts, int width) {
  struct Shelf {
    int top;
    int used;
  };
  std::vector<Shelf> shelves;
  int height = 0;
  for (Art& art : arts) {
    // Takes the first shelf with room. A shelf is as high as the cell that opened it, and later
    // cells are no taller, so only the width needs a check. At width 64, cells of 40x40 and 24x32
    // share a shelf, and one of 40x24 opens the next at 40, for a height of 64.
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& candidate) { return candidate.used + art.cellWidth() <= width; });
    if (shelf == shelves.end()) {
      // The new shelf goes at the end, and insert returns its place, since growing the vector may
      // invalidate the old iterator. A cell wider than the atlas would be laid here too, so the
      // width has to be at least that of the widest cell.
      shelf = shelves.insert(shelf, {height, 0});
      height += art.cellHeight();
    }
    // The position is that of the picture itself, past the padding at the left and top of its
    // cell.
    art.x = shelf->used + kPadding;
    art.y = shelf->top + kPadding;
    shelf->used += art.cellWidth();
  }
  return height;
}

/// Places the pictures in the atlas of least area, and draws it.
Image MakeAtlas(std::span<Art> arts) {
  // Shelve relies on this order. Being stable, the sort keeps cells of equal height in the order
  // of the names given, so the same input gives the same atlas. It reorders the caller's pictures,
  // and with them the sprites in the index.
  std::ranges::stable_sort(arts, std::greater(), &Art::cellHeight);
  // Needs at least one picture, which PackFolder sees to.
  const int widest = std::ranges::max_element(arts, {}, &Art::cellWidth)->cellWidth();
  int bestWidth = 0;
  int bestArea = 0;
  for (int width = widest; width <= kLongestSide; width += kCellGrid) {
    const int height = Shelve(arts, width);
    // A bestWidth of 0 means that nothing has fitted yet. On equal areas the narrower atlas, found
    // first, is kept.
    if (height > kLongestSide || (bestWidth && width * height >= bestArea)) continue;
    bestWidth = width;
    bestArea = width * height;
  }
  // Also reached when a single cell is wider than kLongestSide, as the loop then does not run at
  // all.
  if (!bestWidth) throw std::runtime_error("too much art for one atlas: split the folder");

  // Every trial overwrites the positions in the pictures, so the best width has to be laid out
  // once more before drawing.
  Image atlas = ClearImage(bestWidth, Shelve(arts, bestWidth));
  for (const Art& art : arts) {
    // Runs over the whole cell in the picture's own coordinates, and PixelAt turns those outside
    // it into edge pixels. A picture 100 wide has a cell of 112, so x goes from -4 to 107 and the
    // last 8 columns repeat column 99.
    for (int y = -kPadding; y < art.cellHeight() - kPadding; ++y) {
      for (int x = -kPadding; x < art.cellWidth() - kPadding; ++x) {
        std::memcpy(PixelAt(atlas, art.x + x, art.y + y), PixelAt(art.image, x, y),
                    Image::kBytesPerPixel);
      }
    }
  }
  return atlas;
}

template <class... Numbers>
void SetNumbers(pugi::xml_node node, const char* attribute, Numbers... numbers) {
  // Each number brings a space in front, and the next line skips the first one. At least one
  // number is needed, since a fold over + has no value for none.
  std::string text = (fmt::format(" {}", numbers) + ...);
  node.append_attribute(attribute) = text.c_str() + 1;
}

/// Writes a texture's file, and lists it and its sprites in the index.
void AddTexture(pugi::xml_node index, const fs::path& output, const std::string& name,
                const Image& image, int levelCount, std::span<const Art> arts) {
  // Level 0 is the image itself, and each further level is made from the one before it.
  std::vector<Image> levels{image};
  while (std::ssize(levels) < levelCount) levels.push_back(Halved(levels.back()));
  platform::SaveTextureFile(levels, output / (name + platform::kTextureExtension));

  pugi::xml_node texture = index.append_child("Texture");
  texture.append_attribute("name") = name.c_str();
  texture.append_attribute("width") = image.width;
  texture.append_attribute("height") = image.height;
  // The first picture speaks for all: those in an atlas have no mode, and any other texture holds
  // just one picture.
  texture.append_attribute("repeats") = arts.front().textureMode == "repeat";
  texture.append_attribute("opaque") = IsOpaque(image);

  // Kept as floats, because the divisions below would otherwise be between integers and cut the
  // fractions to 0.
  const float width = image.width;
  const float height = image.height;
  for (const Art& art : arts) {
    pugi::xml_node sprite = texture.append_child("Sprite");
    sprite.append_attribute("name") = art.name.c_str();
    // The pixels count from the top and v from the bottom. In a texture 256 high, a picture 100
    // high at y 4 starts at (256 - 4 - 100) / 256 = 0.59375.
    SetNumbers(sprite, "uv", art.x / width, (height - art.y - art.image.height) / height,
               art.image.width / width, art.image.height / height);
    SetNumbers(sprite, "size", art.width, art.height);
    SetNumbers(sprite, "pivot", art.pivot[0], art.pivot[1]);
    SetNumbers(sprite, "borderLeftTop", art.border[0], art.border[1]);
    SetNumbers(sprite, "borderRightBottom", art.border[2], art.border[3]);
  }
}

// Pictures that stand alone are written as they are read, while the others wait until all names
// are read and then share one atlas. The folder is made first because the textures are saved into
// it, and the index is saved last.
void PackFolder(const std::string& folder, const fs::path& sources, const fs::path& rendered,
                const fs::path& output, std::span<char*> names) {
  fs::create_directories(output / folder);
  pugi::xml_document document;
  const pugi::xml_node index = document.append_child("Art");

  std::vector<Art> shared;
  for (const char* name : names) {
    Art art = LoadArt(folder + "/" + name, sources, rendered);
    if (art.standsAlone()) {
      // Enough levels to get down to a single pixel: a longest side of 300 gives 9, from 300 by
      // way of 150 and 75 to 1.
      const int levels = std::bit_width<unsigned>(std::max(art.image.width, art.image.height));
      AddTexture(index, output, art.name, art.image, levels, {&art, 1});
    } else {
      shared.push_back(std::move(art));
    }
  }
  if (!shared.empty()) {
    // MakeAtlas sorts and places the pictures inside this very vector. AddTexture looks at the
    // same elements and starts only after the atlas is made, so it sees the final order and
    // positions.
    AddTexture(index, output, folder + "/_atlas", MakeAtlas(shared), kAtlasLevels, shared);
  }

  const fs::path indexPath = output / folder / "index.xml";
  if (!document.save_file(indexPath.c_str(), "  ")) {
    throw std::runtime_error("cannot write " + indexPath.string());
  }
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  // The program's name and four paths come first, so with argc at 5 or less there is no picture to
  // pack.
  constexpr int kFirstName = 5;
  if (argc <= kFirstName) {
    fmt::print(stderr, "usage: pack_art FOLDER SOURCE_ROOT RENDERED_ROOT OUTPUT_ROOT NAME...\n");
    return 2;
  }
  try {
    // An exception from any picture ends the run with status 1, and textures written before it
    // stay on disk without a newly saved index. Wrong usage gives 2 instead.
    game::PackFolder(argv[1], argv[2], argv[3], argv[4], {argv + kFirstName, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "pack_art {}: {}\n", argv[1], error.what());
    return 1;
  }
}
