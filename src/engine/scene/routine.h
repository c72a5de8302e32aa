// Routine: a component's work spread over frames, written as a coroutine.
//
//   Routine Timer::Wait() { while (isRunning) { ApplyTime(); co_await Seconds(1); } }
//   StartRoutine(&Timer::Wait);
//
// The first step runs at once, and every wait lasts at least until the next frame. Take parameters
// by value: a routine outlives the call that starts it.
#pragma once

#include <coroutine>
#include <utility>

namespace game::inline engine {

/// What a routine waits for.
struct Delay {
  double seconds = 0;
  bool ignoreTimeScale = false;
};

constexpr Delay Seconds(double seconds) { return {seconds}; }
constexpr Delay RealSeconds(double seconds) { return {seconds, true}; }
constexpr Delay NextFrame() { return {}; }

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Delay delay;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Delay wanted) {
      delay = wanted;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

  /// Runs up to the next wait, or the end.
  void Resume() { coroutine_.resume(); }
  bool done() const { return coroutine_.done(); }
  Delay delay() const { return coroutine_.promise().delay; }

 private:
  using Coroutine = std::coroutine_handle<promise_type>;
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

}  // namespace game::inline engine
