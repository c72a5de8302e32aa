/*
 * Int and Float each draw once from Next and scale its 32 bits to their range, so the order of
 * calls decides what each caller gets.
 */
#include "engine/base/random.h"

#include "engine/base/process_wide.h"

namespace game::inline engine {

// SplitMix64: small, and good from any seed, also from neighbouring ones.
std::uint32_t RandomSource::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int RandomSource::Int(int low, int high) {
  if (high <= low) return low;
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
  // The upper 32 bits of the product run from 0 to count - 1: with count 6, a draw of 0x80000000
  // gives 3.
  return static_cast<int>(low + static_cast<std::int64_t>((Next() * count) >> 32));
}

float RandomSource::Float(float low, float high) {
  const double fraction = Next() / double{UINT32_MAX};
  return static_cast<float>(low + (double{high} - low) * fraction);
}

RandomSource& Random() {
  static auto& shared = ProcessWide<RandomSource>();
  return shared;
}

}  // namespace game::inline engine
