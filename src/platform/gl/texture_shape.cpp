#include "platform/gl/texture_shape.h"

#include <algorithm>
#include <bit>

#include <glm/common.hpp>

namespace platform {

using namespace engine;

namespace {

Vec2i PowerOfTwoAbove(Vec2i size) {
  return {static_cast<int>(std::bit_ceil(static_cast<unsigned>(size.x))),
          static_cast<int>(std::bit_ceil(static_cast<unsigned>(size.y)))};
}

int PowerOfTwoBelow(int side) {
  return static_cast<int>(std::bit_floor(static_cast<unsigned>(std::max(side, 1))));
}

// Keeps the proportions.
Vec2i Reduced(Vec2i size, int largest) {
  const int longest = std::max(size.x, size.y);
  if (longest <= largest) return size;
  return glm::max(Vec2i(glm::round(Vec2(size) * (static_cast<float>(largest) / longest))), 1);
}

Pixel Average(Pixel p, Pixel q, Pixel r, Pixel s) {
  const auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + 2) / 4); };
  return {mean(p.r + q.r + r.r + s.r), mean(p.g + q.g + r.g + s.g), mean(p.b + q.b + r.b + s.b),
          mean(p.a + q.a + r.a + s.a)};
}

Pixel Mixed(Pixel p, Pixel q, float share) {
  const auto mix = [share](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a + (b - a) * share + 0.5f);
  };
  return {mix(p.r, q.r), mix(p.g, q.g), mix(p.b, q.b), mix(p.a, q.a)};
}

// Halves first while that is not too far, so that every texel of the picture counts, then reads
// between texels as the graphics device does.
Bitmap Resized(Bitmap bitmap, Vec2i size) {
  while (bitmap.size.x >= 2 * size.x && bitmap.size.y >= 2 * size.y) Halve(bitmap);
  Bitmap resized(size);
  const Vec2 step = Vec2(bitmap.size) / Vec2(size);
  const Vec2 last = Vec2(bitmap.size - 1);
  for (int y = 0; y < size.y; ++y) {
    const float row = std::clamp((y + 0.5f) * step.y - 0.5f, 0.f, last.y);
    const int upper = static_cast<int>(row), lower = std::min(upper + 1, bitmap.size.y - 1);
    for (int x = 0; x < size.x; ++x) {
      const float column = std::clamp((x + 0.5f) * step.x - 0.5f, 0.f, last.x);
      const int left = static_cast<int>(column), right = std::min(left + 1, bitmap.size.x - 1);
      const float across = column - left;
      resized.At(x, y) =
          Mixed(Mixed(bitmap.At(left, upper), bitmap.At(right, upper), across),
                Mixed(bitmap.At(left, lower), bitmap.At(right, lower), across), row - upper);
    }
  }
  return resized;
}

// Repeating the last column and row keeps the padding out of the picture's edge when it is read
// between texels or reduced.
Bitmap Padded(const Bitmap& bitmap, Vec2i size) {
  Bitmap padded(size);
  for (int y = 0; y < size.y; ++y) {
    const Pixel* row =
        &bitmap.pixels[static_cast<std::size_t>(std::min(y, bitmap.size.y - 1)) * bitmap.size.x];
    Pixel* target = &padded.At(0, y);
    std::copy(row, row + bitmap.size.x, target);
    std::fill(target + bitmap.size.x, target + size.x, row[bitmap.size.x - 1]);
  }
  return padded;
}

}  // namespace

// Without any size, the largest texture is the largest power of two within the limit, and the
// picture is reduced to that, so that it keeps its shape in a texture of the next powers.
TextureShape::TextureShape(Vec2i size, Sampling sampling, const TextureLimits& limits)
    : picture(
          Reduced(size, limits.takesAnySize ? limits.largest : PowerOfTwoBelow(limits.largest))),
      texture(picture) {
  if (limits.takesAnySize) return;
  texture = PowerOfTwoAbove(picture);
  if (sampling.repeats) picture = texture;
}

Bitmap TextureShape::Shaped(Bitmap bitmap) const {
  if (bitmap.pixels.empty()) return bitmap;
  if (bitmap.size != picture) bitmap = Resized(std::move(bitmap), picture);
  // Returned by name, a bitmap that needs no padding is moved out rather than copied.
  if (bitmap.size == texture) return bitmap;
  return Padded(bitmap, texture);
}

// A software rasteriser would first compile shaders to do this, which takes longer than the work.
void Halve(Bitmap& bitmap) {
  const Vec2i half = glm::max(bitmap.size / 2, 1);
  const Vec2i next = glm::min(bitmap.size - 1, 1);
  Pixel* target = bitmap.pixels.data();
  for (int y = 0; y < half.y; ++y) {
    const Pixel* upper = &bitmap.At(0, 2 * y);
    const Pixel* lower = &bitmap.At(0, 2 * y + next.y);
    for (int x = 0; x < half.x; ++x, upper += 2, lower += 2) {
      *target++ = Average(upper[0], upper[next.x], lower[0], lower[next.x]);
    }
  }
  bitmap.size = half;
  bitmap.pixels.resize(static_cast<std::size_t>(half.x) * half.y);
}

}  // namespace platform
