#include "engine/base/process_wide.h"

#include <list>

namespace game::inline engine {
namespace {

// A list, because remaking one value may be the first use of another.
std::list<std::function<void()>>& Resets() {
  static std::list<std::function<void()>> resets;
  return resets;
}

}  // namespace

void detail::AddProcessReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetProcessWideState() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace game::inline engine
