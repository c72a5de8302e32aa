#include "engine/base/log.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/strings.h"

namespace game::inline engine {
namespace {

/// The sink is called outside the lock, so that it may log, and so on every thread at once. A
/// record reaches the sink before `WriteLog` returns, and the records of one thread come in order.
struct SinkState {
  std::mutex mutex;
  std::shared_ptr<const LogSink> sink =
      std::make_shared<const LogSink>(TerminalSink(LogLevel::Warning));
  /// Told whenever a call of a sink ends.
  std::condition_variable callEnded;
};

SinkState& State() {
  static SinkState state;
  return state;
}

/// The sinks that this thread is calling, innermost last.
thread_local std::vector<const LogSink*> sinksCalledHere;

/// Holds the sink for one record, and tells who waits for it when the call ends.
struct SinkCall {
  SinkCall() {
    const std::lock_guard lock(State().mutex);
    sink = State().sink;
    sinksCalledHere.push_back(sink.get());
  }
  ~SinkCall() {
    {
      const std::lock_guard lock(State().mutex);
      sinksCalledHere.pop_back();
      sink.reset();
    }
    State().callEnded.notify_all();
  }
  SinkCall(const SinkCall&) = delete;
  SinkCall& operator=(const SinkCall&) = delete;

  std::shared_ptr<const LogSink> sink;
};

}  // namespace

std::string OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = Utf8CharacterLength(text.substr(i));
    const std::string_view character = text.substr(i, std::max<std::size_t>(length, 1));
    i += character.size();
    if (length == 0) {
      line += fmt::format("\\x{:02x}", c);
    } else if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else if (c == '\\') {
      line += "\\\\";
    } else if (c < 0x20 || c == 0x7f) {
      line += fmt::format("\\x{:02x}", c);
    } else if (c == 0xc2 && static_cast<unsigned char>(character[1]) <= 0x9f) {
      // The second set of control characters, U+0080 to U+009F, of which U+0085 breaks lines.
      line += fmt::format("\\u{:04x}", static_cast<unsigned char>(character[1]));
    } else if (character == "\u2028" || character == "\u2029") {
      line += character == "\u2028" ? "\\u2028" : "\\u2029";
    } else {
      line += character;
    }
  }
  return line;
}

LogSink SetLogSink(LogSink sink) {
  SinkState& state = State();
  std::unique_lock lock(state.mutex);
  const std::shared_ptr<const LogSink> old =
      std::exchange(state.sink, std::make_shared<const LogSink>(std::move(sink)));
  // Its owner may go once it is returned, so the calls of other threads have to end first. Those of
  // this thread, when a sink replaces itself, are for it to mind.
  const auto callsHere = std::ranges::count(sinksCalledHere, old.get());
  state.callEnded.wait(lock, [&] { return old.use_count() == 1 + callsHere; });
  return *old;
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
  const std::string text = fmt::vformat(format, args);
  // A line break that only ends the record is dropped.
  const std::string line = OneLine(text.substr(0, text.find_last_not_of("\r\n") + 1));
  const SinkCall call;
  if (*call.sink) (*call.sink)(level, line);
}

}  // namespace game::inline engine
