/*
 * Loads and saves PNG pictures through SDL_image, by way of SDL surfaces that free themselves even
 * when an error is thrown.
 */
#include "platform/image_file.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

#include "engine/data/assets.h"

namespace game::platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, &SDL_FreeSurface}; }

[[noreturn]] void Fail(const char* verb, const std::filesystem::path& path) {
  throw std::runtime_error(fmt::format("cannot {} {}: {}", verb, path.string(), SDL_GetError()));
}

}  // namespace

Image LoadPng(const std::filesystem::path& path) {
  const std::string packed = ReadFile(path, FileKind::Picture);
  // The stream reads straight from `packed`, which has to outlive it. The final 1 makes
  // IMG_Load_RW close the stream, even on failure.
  const Surface file =
      Own(IMG_Load_RW(SDL_RWFromConstMem(packed.data(), static_cast<int>(packed.size())), 1));
  if (!file) Fail("read", path);
  // A PNG may decode to a palette or to three bytes a pixel, so the pixels are brought to one
  // layout.
  const Surface rgba = Own(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) Fail("read", path);

  // Rows of four-byte pixels are never padded.
  const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
  return {rgba->w, rgba->h, {bytes, bytes + rgba->pitch * rgba->h}};
}

void SavePng(const Image& image, const std::filesystem::path& path) {
  // The surface borrows the image's pixels, so freeing it leaves them alone.
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height,
      8 * Image::kBytesPerPixel, image.width * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) Fail("write", path);
}

}  // namespace game::platform
