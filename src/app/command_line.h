// Reads a program's options from a table, with --help and --version thrown in, and sets up the
// process as each program needs first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game::app {

struct CommandLineOption {
  std::string name;       ///< Such as "--scene".
  std::string valueName;  ///< Such as "NAME"; empty for a flag.
  std::string help;
  std::variant<bool*, std::uint64_t*, std::string*, std::filesystem::path*> target;
};

/// A write beyond the file size limit (ulimit -f) then fails with EFBIG, as on a full disk, rather
/// than end the process. Called first thing in main, before any thread or file is opened, since a
/// signal's handling is the whole process's.
void IgnoreFileSizeSignal();

/// Sets the targets of the options that are given. Returns an exit status when the program should
/// go no further, having printed its help, its version or what is wrong.
std::optional<int> ParseCommandLine(int argc, char** argv, const std::string& description,
                                    const std::vector<CommandLineOption>& options);

}  // namespace game::app
