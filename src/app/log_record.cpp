#include "app/log_record.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace game::app {

LogRecord::LogRecord() {
  // A line logged on another thread may come as soon as the sink is in, and has to wait until
  // `previous_` is there to pass it on to.
  const std::scoped_lock lock(mutex_);
  previous_ = SetLogSink([this](LogLevel level, std::string_view text) {
    {
      const std::scoped_lock lock(mutex_);
      lines_.push_back({level, std::string(text)});
    }
    // Out of the lock, for a sink further on may log as well.
    if (previous_) previous_(level, text);
  });
}

LogRecord::~LogRecord() { SetLogSink(previous_); }

std::vector<std::string> LogRecord::lines(LogLevel level) const {
  const std::scoped_lock lock(mutex_);
  std::vector<std::string> texts;
  for (const Line& line : lines_) {
    if (line.level == level) texts.push_back(line.text);
  }
  return texts;
}

std::vector<std::string> LogRecord::lines() const {
  const std::scoped_lock lock(mutex_);
  std::vector<std::string> texts;
  for (const Line& line : lines_) texts.push_back(line.text);
  return texts;
}

int LogRecord::Count(std::string_view part) const {
  const std::scoped_lock lock(mutex_);
  return std::ranges::count_if(lines_,
                               [part](const Line& line) { return Contains(line.text, part); });
}

}  // namespace game::app
