#include "engine/base/log.h"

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
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)],
                 static_cast<int>(line.size()), line.data());
  };
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  const std::string line = fmt::vformat(format, args);
  const std::lock_guard lock(sinkMutex);
  if (Sink()) Sink()(level, line);
}

}  // namespace game::inline engine
