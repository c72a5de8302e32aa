// Replacing a file so that a crash or a power cut leaves either the old contents or the new.
#pragma once

#include <filesystem>
#include <string_view>

namespace game::inline engine {

/// Makes the file's folder if need be. Throws std::system_error, with the old file still whole.
void ReplaceFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace game::inline engine
