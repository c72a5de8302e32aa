// same_picture SCREEN PNG [X Y]: succeeds when a virtual display shows that picture at its top
// left, or with its top left at that pixel. SCREEN is the display's frame buffer: an X window dump
// of 32-bit BGRX pixels.

#include <cstdlib>
#include <string>

#include "engine/data/assets.h"
#include "platform/image_file.h"

namespace {

// The dump's header is a row of big-endian words, followed by a colour table and the pixels.
constexpr int kHeaderSizeWord = 0;
constexpr int kBytesPerLineWord = 12;
constexpr int kColorCountWord = 19;
constexpr int kBytesPerColor = 12;
/// Two surfaces may round a blend differently.
constexpr int kTolerance = 2;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) return EXIT_FAILURE;
  const int left = argc == 5 ? std::stoi(argv[3]) : 0;
  const int top = argc == 5 ? std::stoi(argv[4]) : 0;
  const std::string dump = game::ReadFile(argv[1], game::FileKind::Picture);
  const game::Image picture = game::platform::LoadPng(argv[2]);
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(dump.at(at)); };
  const auto word = [&](int index) {
    size_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | byte(4 * index + i);
    return value;
  };

  const size_t start = word(kHeaderSizeWord) + word(kColorCountWord) * kBytesPerColor;
  for (int y = 0; y < picture.height; ++y) {
    const size_t row = start + (top + y) * word(kBytesPerLineWord) + 4 * left;
    for (int x = 0; x < picture.width; ++x) {
      for (int channel = 0; channel < 3; ++channel) {
        const int wanted = picture.pixels[4 * (y * picture.width + x) + channel];
        if (std::abs(byte(row + 4 * x + 2 - channel) - wanted) > kTolerance) return EXIT_FAILURE;
      }
    }
  }
  return EXIT_SUCCESS;
}
