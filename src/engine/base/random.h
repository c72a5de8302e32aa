// Random numbers. A seed gives the same sequence on every machine.
#pragma once

#include <cstdint>
#include <iterator>

namespace game::inline engine {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

  /// Uniform from `low` up to but not including `high`; `low` when that range is empty.
  int Int(int low, int high);
  /// Uniform between the two, both included.
  float Float(float low, float high);

  /// One element of a list, or a default value when the list is empty.
  template <class List>
  auto Pick(const List& list) -> typename List::value_type {
    if (std::empty(list)) return {};
    return list[Int(0, static_cast<int>(std::size(list)))];
  }

 private:
  std::uint32_t Next();

  std::uint64_t state_;
};

/// The source that the games share. Assign a new one to re-seed it. What is only for show, such as
/// particles, keeps a source of its own and so never changes a deal.
RandomSource& Random();

}  // namespace game::inline engine
