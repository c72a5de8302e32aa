// The curves along which tweens and animations move.
#pragma once

#include <array>
#include <string_view>

namespace game::inline engine {

enum class Ease {
  Linear,
  InSine,
  InOutSine,
  OutQuad,
  InExpo,
  OutExpo,
  InOutExpo,
  OutBack,
  InOutBack,
  OutElastic,
  InOutBounce,
};

constexpr auto EnumNames(Ease) {
  return std::to_array<std::string_view>({"Linear", "InSine", "InOutSine", "OutQuad", "InExpo",
                                          "OutExpo", "InOutExpo", "OutBack", "InOutBack",
                                          "OutElastic", "InOutBounce"});
}

/// How far along the way the curve is at time t: exactly 0 up to t = 0 and exactly 1 from t = 1.
float Eased(Ease ease, float t);

}  // namespace game::inline engine
