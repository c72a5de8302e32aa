// LogRecord: keeps every line that is logged while it lives, and passes it on as well.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace game::app {

class LogRecord {
 public:
  LogRecord();
  ~LogRecord();

  /// The lines of one level, or of all, in order.
  std::vector<std::string> lines(LogLevel level) const;
  std::vector<std::string> lines() const;
  /// How many lines contain this text.
  int Count(std::string_view part) const;

 private:
  struct Line {
    LogLevel level;
    std::string text;
  };

  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  LogSink previous_;
};

}  // namespace game::app
