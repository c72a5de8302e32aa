/*
 * One routine drives the clock: it shows the time, waits a second, adds one and repeats while
 * `isRunning` holds.
 */
#include "games/dots/timer.h"

#include <utility>

namespace game::dots {
namespace {

constexpr int kSecondsPerMinute = 60;

}  // namespace

void Timer::OnCreated() {
  if (!uiText) uiText = object().Get<Text>();
  Start();
}

void Timer::Start() {
  // The exchange sets the flag and reads its old value in one step, so a second Start neither
  // zeroes the time nor adds a routine that counts double.
  if (std::exchange(isRunning, true)) return;
  timeInSeconds = 0;
  StartRoutine(&Timer::Wait);
}

void Timer::Stop() {
  isRunning = false;
  StopRoutines(&Timer::Wait);
}

void Timer::Reset() {
  // Start would return at once if the flag were still set.
  Stop();
  Start();
}

Routine Timer::Wait() {
  while (isRunning) {
    ApplyTime();
    co_await Seconds(1);
    ++timeInSeconds;
  }
}

void Timer::ApplyTime() {
  if (!uiText) return;
  uiText->text = GetNumberWithZeroFormat(timeInSeconds / kSecondsPerMinute) + ':' +
                 GetNumberWithZeroFormat(timeInSeconds % kSecondsPerMinute);
}

std::string Timer::GetNumberWithZeroFormat(int number) { return fmt::format("{:02}", number); }

void Timer::Describe(Schema<Timer>& schema) { schema.Field("uiText", &Timer::uiText); }

}  // namespace game::dots
