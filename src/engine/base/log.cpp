#include "engine/base/log.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <utility>

namespace game::inline engine {
namespace {

std::mutex sinkMutex;

LogSink& Sink() {
  static LogSink sink = TerminalSink(LogLevel::Warning);
  return sink;
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
  const std::lock_guard lock(sinkMutex);
  return std::exchange(Sink(), std::move(sink));
}

LogSink TerminalSink(LogLevel lowest) {
  return [lowest](LogLevel level, std::string_view line) {
    if (level < lowest) return;
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    // A line may quote a server, which is not to send the terminal commands.
    const auto isCommand = [](unsigned char c) {
      return std::iscntrl(c) && c != '\n' && c != '\t';
    };
    std::string plain(line);
    std::ranges::replace_if(plain, isCommand, '?');
    std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], plain.c_str());
  };
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  const std::string line = fmt::vformat(format, args);
  const std::lock_guard lock(sinkMutex);
  if (Sink()) Sink()(level, line);
}

}  // namespace game::inline engine
