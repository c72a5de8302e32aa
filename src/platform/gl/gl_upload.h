// Copies textures to OpenGL.
#pragma once

#include "engine/render/sprite.h"

namespace game::platform {

/// Fills the bound texture from the texture's own pixels, or else from its file. A file that cannot
/// be read is a logged error.
void UploadTexture(const Texture& texture);

}  // namespace game::platform
