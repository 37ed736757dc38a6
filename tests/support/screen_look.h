#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "support/virtual_display.h"

// Pixels of a screen, from the top left, and the colours that they should come to have. A program
// in a window is known to show what its headless twin shows when its screen comes to look alike.
struct Sample {
  engine::Vec2i at;
  engine::Pixel color;
};
using Look = std::vector<Sample>;

inline Look LookOf(const engine::Bitmap& picture, const std::vector<engine::Vec2i>& points) {
  Look look;
  for (const engine::Vec2i at : points) look.push_back({at, picture.At(at.x, at.y)});
  return look;
}

// The window's driver may round a colour otherwise than the headless one.
inline bool IsAlike(engine::Pixel a, engine::Pixel b) {
  constexpr int TOLERANCE = 12;
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= TOLERANCE;
}

[[nodiscard]] inline bool ComesToShow(const VirtualDisplay& display, const Look& look) {
  return Eventually([&] {
    const engine::Bitmap picture = display.Screenshot();
    return std::ranges::all_of(look, [&](const Sample& sample) {
      return IsAlike(picture.At(sample.at.x, sample.at.y), sample.color);
    });
  });
}
