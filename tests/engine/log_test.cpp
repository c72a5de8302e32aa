/*
 * Logs text with awkward characters and compares the records that reach the sink. The fixture puts
 * a collecting sink in place for the length of a test and restores the former one at the end. Two
 * tests swap in a sink of their own, one that logs itself and one that writes to the terminal.
 */
#include "engine/base/log.h"

#include <gmock/gmock.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace game {
namespace {

using testing::ElementsAre;

struct Record {
  LogLevel level;
  std::string line;
  bool operator==(const Record&) const = default;
  // Lets a failed comparison print the level and the line, quoted with its escapes visible.
  friend void PrintTo(const Record& record, std::ostream* out) {
    *out << static_cast<int>(record.level) << " " << testing::PrintToString(record.line);
  }
};

class LogTest : public testing::Test {
 protected:
  // Runs before the members are destroyed, so the sink cannot write to records that are gone.
  ~LogTest() override { SetLogSink(previous_); }

  std::vector<Record> records;

 private:
  // SetLogSink() returns the sink it replaces. This member must come after records, which the new
  // sink uses from the moment it is set.
  LogSink previous_ = SetLogSink([this](LogLevel level, std::string_view line) {
    records.push_back({level, std::string(line)});
  });
};

TEST_F(LogTest, WhatARecordQuotesCannotMakeAnotherRecordAndReadsBackAsItWas) {
  // Each pair is a quoted text and the line expected for it. Control characters are written as
  // escapes, and a backslash is doubled so that a written one and an escape stay different. A line
  // break at the very end is dropped. Bytes that are not valid UTF-8 are written one by one in
  // hexadecimal.
  const std::pair<const char*, const char*> kQuotes[] = {
      {"consent\nerror: x", "consent\\nerror: x"},
      {"promo\r\nwarning: y", "promo\\r\\nwarning: y"},
      {"caf\u00e9\x1b[2J\ttea\x7f", "caf\u00e9\\x1b[2J\\ttea\\x7f"},
      {"next\u0085line\u009b2J", "next\\u0085line\\u009b2J"},
      {"a\u2028b\u2029c", "a\\u2028b\\u2029c"},
      {"Clicked!\n", "Clicked!"},
      // A written backslash and n, and a line break.
      {"a\\nb", "a\\\\nb"},
      {"a\nb", "a\\nb"},
      {"back\\slash\\", "back\\\\slash\\\\"},
      // Bytes that are no UTF-8: alone, cut short, spelt too long, or half of a UTF-16 pair.
      {"lone\x85\x9b[2J\x80", "lone\\x85\\x9b[2J\\x80"},
      {"cut\xe2\x80", "cut\\xe2\\x80"},
      {"long\xc0\x8a\xe0\x80\x8a", "long\\xc0\\x8a\\xe0\\x80\\x8a"},
      {"half\xed\xa0\x80", "half\\xed\\xa0\\x80"},
      {"latin\xe9\xff", "latin\\xe9\\xff"},
      // UTF-8 stays, up to its last character and no further.
      {"\u00e9\u4e2d\U0001f600\U0010ffff", "\u00e9\u4e2d\U0001f600\U0010ffff"},
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
  };
  for (const auto& [quote, line] : kQuotes) {
    records.clear();
    LogWarning("{}", quote);
    EXPECT_THAT(records, ElementsAre(Record{LogLevel::Warning, line})) << line;
  }
  records.clear();
  // The length is given because a plain literal would end at the nul: 3 + 1 + 4 characters.
  Log("{}", std::string("nul\0byte", 8));
  EXPECT_THAT(records, ElementsAre(Record{LogLevel::Info, "nul\\x00byte"}));
}

TEST_F(LogTest, ASinkMayLog) {
  // Once here, and once again from another thread while this one waits for it.
  const LogSink sink = SetLogSink([this](LogLevel level, std::string_view line) {
    // Stored before logging again, so the outer record comes first.
    records.push_back({level, std::string(line)});
    if (line == "outer") Log("inner");
    // If the log held a lock while calling its sink, this thread would wait for the lock and
    // join() for the thread, and neither would go on.
    if (line == "inner") std::thread([] { Log("from a thread"); }).join();
  });
  Log("outer");
  // Puts the fixture's sink back before the local one goes out of use.
  SetLogSink(sink);
  EXPECT_THAT(records, ElementsAre(Record{LogLevel::Info, "outer"}, Record{LogLevel::Info, "inner"},
                                   Record{LogLevel::Info, "from a thread"}));
}

TEST_F(LogTest, TheTerminalGetsOneLineARecord) {
  SetLogSink(TerminalSink(LogLevel::Warning));
  testing::internal::CaptureStderr();
  Log("hidden");
  // The line break in the reply must not start a second line on the terminal, so only the one
  // written after the record remains.
  LogError("{}", "reply\nerror: forged\x1b[2J");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: reply\\nerror: forged\\x1b[2J\n");
}

}  // namespace
}  // namespace game
