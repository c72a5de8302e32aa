/*
 * Fills whatever texture is bound to GL_TEXTURE_2D, so the caller has to bind one first. Wrapping
 * and a single level are set, then the pixels come from one-byte coverage, from RGBA pixels in
 * memory or from a file. A file sets its own level count and is sent a band of rows at a time.
 */
#include "platform/gl/gl_upload.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "platform/texture_file.h"

namespace game::platform {
namespace {

// Bounds the memory that reading takes to one band, however tall the level is.
constexpr int kRowsAtATime = 32;

void SetLevel(int level, int width, int height, const void* pixels) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

/// Reads a one-byte texture's byte as white of that opacity, premultiplied, as a shader expects.
void UploadCoverage(const Texture& texture) {
  for (const GLenum channel :
       {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  // GL otherwise expects rows to start at multiples of 4 bytes, and would step 8 bytes for a row 5
  // pixels wide. The default is put back for the uploads that follow.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width, texture.height, 0, GL_RED, GL_UNSIGNED_BYTE,
               texture.pixels.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// Sampling needs every level up to the maximum to exist, and GL's default maximum is far above
// what is supplied. There has to be at least one level.
void SetLevelCount(int levels) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void UploadFile(const std::filesystem::path& path) {
  TextureFileReader file(path);
  const TextureFileReader::Header& header = file.header();
  SetLevelCount(header.levels);
  glTexStorage2D(GL_TEXTURE_2D, header.levels, GL_RGBA8, header.width, header.height);

  std::vector<std::byte> band;
  for (int level = 0; level < header.levels; ++level) {
    // Sizes halve, rounded down but not below 1: level 7 of a 256 by 64 texture is 2 by 1.
    const int width = std::max(header.width >> level, 1);
    const int height = std::max(header.height >> level, 1);
    for (int top = 0; top < height; top += kRowsAtATime) {
      // The last band takes what is left: 80 rows go as 32, 32 and 16.
      const int rows = std::min(kRowsAtATime, height - top);
      band.resize(width * rows * Image::kBytesPerPixel);
      file.Read(band);
      glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                      band.data());
    }
  }
}

}  // namespace

void UploadTexture(const Texture& texture) {
  const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  SetLevelCount(1);
  if (texture.coverageOnly) {
    UploadCoverage(texture);
    return;
  }
  // Pixels in memory win over the file of the same name.
  if (!texture.pixels.empty()) {
    SetLevel(0, texture.width, texture.height, texture.pixels.data());
    return;
  }
  UploadTextureFile(AssetPath("art/" + texture.name + kTextureExtension));
}

void UploadTextureFile(const std::filesystem::path& file) {
  try {
    UploadFile(file);
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    constexpr std::uint8_t kClearPixel[Image::kBytesPerPixel] = {};
    SetLevel(0, 1, 1, kClearPixel);
  }
}

}  // namespace game::platform
