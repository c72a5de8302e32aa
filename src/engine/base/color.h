// A colour as the screen shows it (sRGB), with straight alpha. Channels run from 0 to 1.
#pragma once

namespace game::inline engine {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kYellow{1, 0.92f, 0.016f};
inline constexpr Color kCyan{0, 1, 1};

/// `from` at t = 0, `to` at t = 1. t is not clamped.
constexpr Color Mix(Color from, Color to, float t) {
  const auto mix = [t](float a, float b) { return a * (1 - t) + b * t; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace game::inline engine
