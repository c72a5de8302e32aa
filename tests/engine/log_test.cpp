#include "engine/base/log.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

using testing::ElementsAre;

struct Record {
  LogLevel level;
  std::string line;
  bool operator==(const Record&) const = default;
};

class LogTest : public testing::Test {
 protected:
  ~LogTest() override { SetLogSink(previous_); }

  std::vector<Record> records;

 private:
  LogSink previous_ = SetLogSink([this](LogLevel level, std::string_view line) {
    records.push_back({level, std::string(line)});
  });
};

TEST_F(LogTest, WhatARecordQuotesCannotMakeAnotherRecord) {
  const std::pair<const char*, const char*> kQuotes[] = {
      {"consent\nerror: x", "consent\\nerror: x"},
      {"promo\r\nwarning: y", "promo\\r\\nwarning: y"},
      {"caf\u00e9\x1b[2J\ttea\x7f", "caf\u00e9\\x1b[2J\\ttea\\x7f"},
      {"next\u0085line\u009b2J", "next\\u0085line\\u009b2J"},
      {"a\u2028b\u2029c", "a\\u2028b\\u2029c"},
      {"Clicked!\n", "Clicked!"},
  };
  for (const auto& [quote, line] : kQuotes) {
    records.clear();
    LogWarning("{}", quote);
    EXPECT_THAT(records, ElementsAre(Record{LogLevel::Warning, line})) << line;
  }
  records.clear();
  Log("{} {}", std::string("nul\0byte", 8), "back\\slash");
  EXPECT_THAT(records, ElementsAre(Record{LogLevel::Info, "nul\\x00byte back\\slash"}));
}

TEST_F(LogTest, TheTerminalGetsOneLineARecord) {
  SetLogSink(TerminalSink(LogLevel::Warning));
  testing::internal::CaptureStderr();
  Log("hidden");
  LogError("{}", "reply\nerror: forged\x1b[2J");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: reply\\nerror: forged\\x1b[2J\n");
}

}  // namespace
}  // namespace game
