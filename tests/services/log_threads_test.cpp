// The log as the services' threads use it: records come from several threads while the game's own
// records come and go.
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "app/log_record.h"

namespace game {
namespace {

TEST(LogThreadsTest, ARecordMadeOrEndedWhileAnotherThreadLogsPassesEveryLineOn) {
  const app::LogRecord all;
  std::atomic<bool> done = false;
  std::atomic<int> logged = 0;
  std::thread other([&] {
    while (!done) {
      Log("from the other thread");
      ++logged;
    }
  });
  for (int round = 0; round < 200; ++round) {
    const app::LogRecord some;
    Log("round {}", round);
    EXPECT_EQ(some.Count("round"), 1);
  }
  done = true;
  other.join();
  // Every line of the other thread went through the records in between to this one.
  EXPECT_EQ(all.Count("from the other thread"), logged);
  EXPECT_EQ(all.Count("round"), 200);
}

}  // namespace
}  // namespace game
