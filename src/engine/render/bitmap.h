#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

// A colour with premultiplied alpha. One with colour but no alpha adds light to what is behind it.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// A picture in memory, row by row from the top.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(Vec2i size, Pixel fill = {})
      : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
  Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

  Vec2i size{};
  std::vector<Pixel> pixels;
};

}  // namespace engine
