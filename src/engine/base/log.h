// The log. Everything is logged; the sink decides what is shown. Safe from any thread, and a sink
// may log too.
//
// A record is one line: its line breaks and other control characters reach the sink as escapes
// ("\n", "\x1b"), so that nothing quoted in it can pass for a record of its own (`OneLine`).
//
// An error means that the program or its data is wrong: the driver and the tests fail on one.
// What a player's machine or the network may do in the ordinary way is a warning at most.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace game::inline engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Replaces the sink and returns the old one, which no other thread is calling by then. The first
/// is `TerminalSink(LogLevel::Warning)`.
LogSink SetLogSink(LogSink sink);

/// Writes lines of `lowest` level and above to standard error.
LogSink TerminalSink(LogLevel lowest);

/// The text as one line that reads back as it was: line breaks and the other control characters,
/// backslashes, the line separators and bytes that are not UTF-8 are written out as escapes ("\n",
/// "\\", "\x1b", "\u0085", "\u2028", "\xff"). What else is UTF-8 stays as it is.
std::string OneLine(std::string_view text);

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// A flag as the game's log lines spell it.
constexpr const char* LogText(bool flag) { return flag ? "True" : "False"; }

}  // namespace game::inline engine
