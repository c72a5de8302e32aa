// Copies textures to OpenGL.
#pragma once

#include <filesystem>

#include "engine/render/sprite.h"

namespace game::platform {

/// Fills the bound texture from the texture's own pixels, or else from its file. A file that cannot
/// be read is a logged error.
void UploadTexture(const Texture& texture);
/// Fills the bound texture from a texture file, or with one clear pixel when the file cannot be
/// read or is damaged, which is a logged error.
void UploadTextureFile(const std::filesystem::path& file);

}  // namespace game::platform
