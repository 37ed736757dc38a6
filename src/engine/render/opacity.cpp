#include "engine/render/opacity.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How far beyond the texels it was given filtering reads, in texels of the whole picture. A reduced
// copy reads from the two mipmaps nearest to its size, a texel of mipmap L averaging 2^L texels
// across, with one of those to either side, and one more for a size that did not halve evenly.
float FilterReach(float texelsPerPixel) {
  if (texelsPerPixel <= 1) return 0.5f;
  const int level = static_cast<int>(std::floor(std::log2(texelsPerPixel))) + 1;
  return 3.f * float(1 << std::min(level, 16));
}

}  // namespace

std::vector<bool> SampledOpaque(const Bitmap& bitmap) {
  const Vec2i size = bitmap.size;
  std::vector<bool> opaque(bitmap.pixels.size());
  const auto isOpaque = [&](int x, int y) {
    return bitmap.At(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1)).a == 255;
  };
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      bool all = true;
      for (int dy = -1; dy <= 1 && all; ++dy) {
        for (int dx = -1; dx <= 1 && all; ++dx) all = isOpaque(x + dx, y + dy);
      }
      opaque[static_cast<std::size_t>(y) * size.x + x] = all;
    }
  }
  return opaque;
}

// The mipmap follows the axis that is reduced most.
Rect SurelyOpaque(const Rect& rect, Vec2 texelsPerUnit, float pixelsPerUnit,
                  bool isReducedOnDevice) {
  if (texelsPerUnit == Vec2()) return rect;
  if (isReducedOnDevice) return {};
  const float reach = FilterReach(std::max(texelsPerUnit.x, texelsPerUnit.y) / pixelsPerUnit);
  return rect.Grown(-reach / texelsPerUnit);
}

}  // namespace engine
