/*
 * Steps delayed calls and routines, kept as shared jobs in two process-wide lists. A job ends when
 * it is marked over, when its owner's handle turns empty or when its routine finishes, and
 * DueAmong drops it at its next sweep. Run steps through copied lists, so a job may start or stop
 * others while it runs.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/guard.h"
#include "engine/base/process_wide.h"
#include "engine/scene/time.h"

namespace game::inline engine {
namespace {

/// Keeps the rounding of a sum of frame times from making something a whole frame late.
constexpr double kToleranceSeconds = 1e-5;

struct Job {
  Handle<Referent> owner;
  MethodId method;
  std::function<void()> call;
  std::optional<Routine> routine;

  double due = 0;
  bool onRealClock = false;
  long waitingSinceFrame = 0;
  bool isOver = false;

  double clock() const { return onRealClock ? Time::realNow() : Time::now(); }
  bool isLive() const { return !isOver && owner; }
  bool isDue() const {
    // The frame test holds a job back until the frame after its wait was set, even with no delay:
    // one that waits since frame 7 runs in frame 8 at the earliest.
    return isLive() && waitingSinceFrame < Time::frameCount() && due <= clock() + kToleranceSeconds;
  }

  void Wait(Delay delay) {
    onRealClock = delay.ignoreTimeScale;
    due = clock() + delay.seconds;
    waitingSinceFrame = Time::frameCount();
  }

  void Step() {
    if (!routine) {
      isOver = true;
      Guarded(owner, call);
      return;
    }
    Guarded(owner, [this] { routine->Resume(); });
    // Keeps a stop that the routine asked for while it ran, which done() alone would overwrite.
    isOver = isOver || routine->done();
    Wait(routine->delay());
  }
};

// Shared, so that a job that is running outlives its place in a list.
using Jobs = std::vector<std::shared_ptr<Job>>;

Jobs& calls = ProcessWide<Jobs>();
Jobs& routines = ProcessWide<Jobs>();

void End(const Jobs& jobs, const Referent& owner, std::optional<MethodId> method) {
  for (const auto& job : jobs) {
    if (job->owner == &owner && (!method || job->method == *method)) job->isOver = true;
  }
}

Jobs DueAmong(Jobs& jobs) {
  std::erase_if(jobs, [](const auto& job) { return !job->isLive(); });
  Jobs due;
  std::ranges::copy_if(jobs, std::back_inserter(due), &Job::isDue);
  return due;
}

void StepAll(const Jobs& jobs) {
  for (const auto& job : jobs) {
    // Asked again because an earlier job in the same batch may have cancelled this one or ended
    // its owner.
    if (job->isLive()) job->Step();
  }
}

}  // namespace

void Scheduler::CallAfter(Referent& owner, MethodId method, float seconds,
                          std::function<void()> call) {
  calls.emplace_back(new Job{&owner, method, std::move(call)})->Wait(Seconds(seconds));
}

void Scheduler::Start(Referent& owner, MethodId method, Routine routine) {
  const std::shared_ptr<Job> job(new Job{&owner, method, {}, std::move(routine)});
  routines.push_back(job);
  // Runs up to the first wait before Start returns. The job is listed first, so that StopRoutines
  // can find it from inside the routine.
  job->Step();
}

void Scheduler::CancelCalls(const Referent& owner, std::optional<MethodId> method) {
  End(calls, owner, method);
}

void Scheduler::StopRoutines(const Referent& owner, std::optional<MethodId> method) {
  End(routines, owner, method);
}

void Scheduler::Run() {
  Jobs dueCalls = DueAmong(calls);
  // Calls that are due at the same time keep the order in which they were asked for.
  std::ranges::stable_sort(dueCalls, {}, &Job::due);
  StepAll(dueCalls);
  // Chosen after the calls have run, so a routine that one of them stopped is already left out.
  StepAll(DueAmong(routines));
}

}  // namespace game::inline engine
