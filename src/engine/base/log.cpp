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

/// One record is one line, whatever a caller passes on from a server or a file: line breaks and
/// the other control characters are written out as escapes, so that none can start a record of
/// its own or send the terminal commands. A line break that only ends the record is dropped.
std::string OneLine(std::string_view text) {
  while (text.ends_with('\n') || text.ends_with('\r')) text.remove_suffix(1);
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const auto next = [&](std::size_t ahead) {
      return i + ahead < text.size() ? static_cast<unsigned char>(text[i + ahead]) : 0;
    };
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      line += fmt::format("\\x{:02x}", c);
    } else if (c == 0xc2 && next(1) >= 0x80 && next(1) <= 0x9f) {
      // The second set of control characters, U+0080 to U+009F, of which U+0085 breaks lines.
      line += fmt::format("\\u{:04x}", next(1));
      i += 1;
    } else if (c == 0xe2 && next(1) == 0x80 && (next(2) == 0xa8 || next(2) == 0xa9)) {
      // The line and paragraph separators.
      line += fmt::format("\\u20{:02x}", next(2) - 0x80);
      i += 2;
    } else {
      line += static_cast<char>(c);
    }
  }
  return line;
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
  const std::string line = OneLine(fmt::vformat(format, args));
  const std::lock_guard lock(sinkMutex);
  if (Sink()) Sink()(level, line);
}

}  // namespace game::inline engine
