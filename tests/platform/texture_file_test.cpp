/*
 * Checks that a compressed texture file is read back whole and that one with an impossible header
 * is refused. Crafted packs a header of any numbers as a proper file, which UploadTextureFile must
 * answer with a single error that names it; the other test saves a chain of levels and reads it
 * through TextureFileReader.
 */
#include "platform/texture_file.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <zstd.h>

#include <climits>

#include "engine/support/bare_engine_test.h"
#include "platform/gl/gl_surface.h"
#include "platform/gl/gl_upload.h"
#include "support/temp_folder.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextureFileTest : public BareEngineTest, public TempFolder {
 protected:
  /// A file whose header claims this, followed by a pixel for each level.
  std::filesystem::path Crafted(int width, int height, int levels) const {
    const platform::TextureFileReader::Header header{width, height, levels};
    std::string plain(reinterpret_cast<const char*>(&header), sizeof header);
    // A negative count would turn into a huge length, so it adds no pixels.
    plain.append(4 * std::max(levels, 0), '\xff');
    std::string packed(ZSTD_compressBound(plain.size()), '\0');
    // The compression itself is valid, so only the header can be the reason for a refusal.
    packed.resize(ZSTD_compress(packed.data(), packed.size(), plain.data(), plain.size(), 1));
    return WriteFile(fmt::format("{}x{}x{}.texture", width, height, levels), packed);
  }

  // Brings the OpenGL context that the texture calls need.
  platform::GlSurface surface{platform::GlSurface::Mode::Offscreen, 16, 16};
};

TEST_F(TextureFileTest, AHeaderBeyondATexturesSizesIsRefusedNamingTheFile) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Sides of none, below none and too many; more levels than halving gives, up to a shift by 40;
  // and sides whose rows overflow an int.
  for (const auto& [width, height, levels] : std::vector<std::array<int, 3>>{{0, 4, 1},
                                                                             {-8, 4, 1},
                                                                             {4, INT_MIN, 1},
                                                                             {4, 1 << 20, 1},
                                                                             {8, 8, 5},
                                                                             {1, 1, 40},
                                                                             {1 << 28, 1, 1},
                                                                             {INT_MAX, INT_MAX, 31},
                                                                             {4, 4, 0},
                                                                             {4, 4, -1}}) {
    const std::filesystem::path file = Crafted(width, height, levels);
    platform::UploadTextureFile(file);
    // Taking the errors also clears them, so each file has to account for exactly one. A texture
    // of 8 x 8, for instance, halves to 4, 2 and 1, which makes four levels, and five are refused.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file.string() + " is damaged")))
        << width << " x " << height << " in " << levels;
  }
  glDeleteTextures(1, &texture);
}

TEST_F(TextureFileTest, AWholeChainOfLevelsIsRead) {
  std::vector<Image> levels;
  for (const int side : {4, 2, 1}) {
    // Every level is one pixel high, so the chain is 4 x 1, 2 x 1 and 1 x 1.
    levels.push_back({side, 1, std::vector<std::uint8_t>(side * Image::kBytesPerPixel, 9)});
  }
  const auto file = folder() / "chain.texture";
  platform::SaveTextureFile(levels, file);
  platform::TextureFileReader reader(file);
  EXPECT_EQ(reader.header().width, 4);
  EXPECT_EQ(reader.header().levels, 3);
  // Room for 4 + 2 + 1 pixels, the levels one after another; the last byte belongs to the
  // smallest.
  std::vector<std::byte> all(7 * Image::kBytesPerPixel);
  reader.Read(all);
  EXPECT_EQ(all.back(), std::byte{9});
}

}  // namespace
}  // namespace game::test
