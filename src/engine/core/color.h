/*
 * Holds a colour as four floats, with multiplication by channel for tinting; the default, opaque
 * white, leaves the other factor unchanged.
 */
#pragma once

#include <cstdint>

namespace engine {

// Straight (not premultiplied) colour; each channel runs from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // Takes red from the highest of the three bytes: 0xFF8000 gives 1, about 0.502 and 0.
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
// White underneath, so WithAlpha on it yields white, not black.
inline constexpr Color CLEAR{1, 1, 1, 0};

}  // namespace engine
