// PNG files, with straight alpha. Both functions throw std::runtime_error, naming the file.
#pragma once

#include <filesystem>

#include "engine/render/image.h"

namespace game::platform {

Image LoadPng(const std::filesystem::path& path);
void SavePng(const Image& image, const std::filesystem::path& path);

}  // namespace game::platform
