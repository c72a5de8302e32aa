// State that outlives scenes, and the one way in which it goes back to its start values.
//
//   static inline int& levelNo = ProcessWide<int>(-1);
//   static inline auto& instance = ProcessWide<Handle<Settings>>();
//
// Every mutable static is declared like this, so each new Engine finds the process as it was at
// launch and tests may run in any order.
#pragma once

#include <functional>
#include <memory>

namespace game::inline engine {

namespace detail {
void AddProcessReset(std::function<void()> reset);
}

/// A T, made from `args`, that lasts as long as the process and is remade at each reset.
template <class T, class... Args>
T& ProcessWide(Args... args) {
  T* value = new T(args...);
  detail::AddProcessReset([value, args...] {
    std::destroy_at(value);
    std::construct_at(value, args...);
  });
  return *value;
}

void ResetProcessWideState();

}  // namespace game::inline engine
