#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/system/application.h"

namespace game::app {
namespace {

constexpr int kUsageStatus = 2;

void Add(CLI::App& parser, const CommandLineOption& option, bool* flag) {
  parser.add_flag(option.name, *flag, option.help);
}

template <class Value>
void Add(CLI::App& parser, const CommandLineOption& option, Value* value) {
  parser.add_option(option.name, *value, option.help)->type_name(option.valueName);
}

}  // namespace

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

std::optional<int> ParseCommandLine(int argc, char** argv, const std::string& description,
                                    const std::vector<CommandLineOption>& options) {
  const std::string program = std::filesystem::path(argv[0]).filename();
  CLI::App parser(description, program);
  parser.set_version_flag("--version", program + " " + std::string(Application::version()));
  for (const CommandLineOption& option : options) {
    std::visit([&](auto* target) { Add(parser, option, target); }, option.target);
  }
  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return parser.exit(error) == 0 ? 0 : kUsageStatus;
  }
  return std::nullopt;
}

}  // namespace game::app
