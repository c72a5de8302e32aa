// The identity of a member function, by which a subscription, delayed call or routine is found.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace game::inline engine {

class MethodId {
 public:
  /// Equal to the identity of no member function.
  MethodId() = default;

  template <class Function, class Class>
  MethodId(Function Class::*method) : bits_(std::bit_cast<Bits>(method)) {}

  bool operator==(const MethodId&) const = default;

 private:
  using Bits = std::array<std::uintptr_t, 2>;
  Bits bits_{};
};

}  // namespace game::inline engine
