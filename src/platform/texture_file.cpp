/*
 * Writes and reads a texture as one Zstandard stream: the header's three 32-bit integers, then the
 * raw pixels of each level with nothing in between. The reader holds the packed file in memory and
 * unpacks only what is asked for. Each Read goes on where the last one stopped, so the caller has
 * to take the bytes in file order.
 */
#include "platform/texture_file.h"

#include <fmt/core.h>
#include <zstd.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <stdexcept>

#include "engine/data/assets.h"

namespace game::platform {
namespace {

constexpr int kCompressionLevel = 3;

/// How many levels a full chain of mipmaps has, down to 1 x 1.
int FullChainOf(int width, int height) {
  // A 300 x 200 texture has 9 levels, with widths 300, 150, 75, 37, 18, 9, 4, 2 and 1.
  return std::bit_width(static_cast<unsigned>(std::max(width, height)));
}

bool IsWhole(const TextureFileReader::Header& header) {
  const auto isSide = [](std::int32_t side) {
    return side >= 1 && side <= TextureFileReader::kLongestSide;
  };
  // The sides are checked first, so FullChainOf sees only positive ones.
  return isSide(header.width) && isSide(header.height) && header.levels >= 1 &&
         header.levels <= FullChainOf(header.width, header.height);
}

}  // namespace

// There has to be at least one level, as the first gives the header its size.
void SaveTextureFile(std::span<const Image> levels, const std::filesystem::path& path) {
  const TextureFileReader::Header header{levels.front().width, levels.front().height,
                                         static_cast<std::int32_t>(levels.size())};
  std::string plain(reinterpret_cast<const char*>(&header), sizeof header);
  for (const Image& level : levels) {
    plain.append(reinterpret_cast<const char*>(level.pixels.data()), level.pixels.size());
  }

  std::string packed(ZSTD_compressBound(plain.size()), '\0');
  const std::size_t size =
      ZSTD_compress(packed.data(), packed.size(), plain.data(), plain.size(), kCompressionLevel);
  // Flushing here brings a failed write to light while it can still be reported.
  if (ZSTD_isError(size) ||
      !std::ofstream(path, std::ios::binary).write(packed.data(), size).flush()) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

TextureFileReader::TextureFileReader(const std::filesystem::path& path)
    : path_(path), stream_(ZSTD_createDCtx(), &ZSTD_freeDCtx) {
  packed_ = ReadFile(path, FileKind::Texture);
  // This leaves the position at the first pixel of the largest level.
  Read(std::as_writable_bytes(std::span(&header_, 1)));
  if (!IsWhole(header_)) {
    throw std::runtime_error(fmt::format("{} is damaged: it claims {} x {} pixels in {} levels",
                                         path.string(), header_.width, header_.height,
                                         header_.levels));
  }
}

void TextureFileReader::Read(std::span<std::byte> bytes) {
  ZSTD_inBuffer in{packed_.data(), packed_.size(), position_};
  ZSTD_outBuffer out{bytes.data(), bytes.size(), 0};
  while (out.pos < out.size) {
    // Once the input has run out, neither position moves; without this check a file cut short
    // would loop for ever.
    const std::size_t progress = in.pos + out.pos;
    if (ZSTD_isError(ZSTD_decompressStream(stream_.get(), &out, &in)) ||
        in.pos + out.pos == progress) {
      throw std::runtime_error(path_.string() + " is missing or damaged");
    }
  }
  position_ = in.pos;
}

}  // namespace game::platform
