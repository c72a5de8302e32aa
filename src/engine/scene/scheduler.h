// Keeps the delayed calls and the routines. Game code reaches it through Component.
#pragma once

#include <functional>
#include <optional>

#include "engine/base/handle.h"
#include "engine/base/method_id.h"
#include "engine/scene/routine.h"

namespace game::inline engine {

class Scheduler {
 public:
  static void CallAfter(Referent& owner, MethodId method, float seconds,
                        std::function<void()> call);
  static void Start(Referent& owner, MethodId method, Routine routine);

  /// Without a method, all of the owner's.
  static void CancelCalls(const Referent& owner, std::optional<MethodId> method = {});
  static void StopRoutines(const Referent& owner, std::optional<MethodId> method = {});

  /// Makes the calls that are due, earliest first, then resumes the routines that are.
  static void Run();
};

}  // namespace game::inline engine
