#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(LogTest, ALineCannotSendTheTerminalCommands) {
  testing::internal::CaptureStderr();
  TerminalSink(LogLevel::Info)(LogLevel::Info, "caf\u00e9\x1b[2J\r\n\ttea");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "caf\u00e9?[2J?\n\ttea\n");
}

}  // namespace
}  // namespace game
