// The file that the asset build makes of a texture: premultiplied RGBA with its mipmaps, in one
// Zstandard stream. That is read several times faster than PNG and needs no work afterwards.
//
// Errors are thrown as std::runtime_error, naming the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/render/image.h"

struct ZSTD_DCtx_s;

namespace game::platform {

inline constexpr char kTextureExtension[] = ".texture";

/// Each level is half the size of the one before, rounded down to no less than 1.
void SaveTextureFile(std::span<const Image> levels, const std::filesystem::path& path);

/// Hands out a texture's rows a few at a time, so that no whole copy is ever held.
class TextureFileReader {
 public:
  struct Header {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t levels = 0;
  };
  static constexpr std::int32_t kLongestSide = 16384;

  /// Reads the header, which has to give sides from 1 to kLongestSide and from one level to a full
  /// chain of them.
  explicit TextureFileReader(const std::filesystem::path& path);

  const Header& header() const { return header_; }
  /// The next bytes: the largest level first, and each from its top row.
  void Read(std::span<std::byte> bytes);

 private:
  std::filesystem::path path_;
  std::string packed_;
  std::size_t position_ = 0;
  std::unique_ptr<ZSTD_DCtx_s, std::size_t (*)(ZSTD_DCtx_s*)> stream_;
  Header header_;
};

}  // namespace game::platform
