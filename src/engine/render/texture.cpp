#include "engine/render/texture.h"

#include <utility>

namespace engine {

Texture::Texture(Vec2i size, std::function<Bitmap()> pixels, Sampling sampling)
    : mSize(size), mSampling(sampling), mPixels(std::move(pixels)) {}

Texture::Texture(Bitmap bitmap, Sampling sampling) : mSize(bitmap.size), mSampling(sampling) {
  mPixels = [bitmap = std::move(bitmap)]() mutable { return std::move(bitmap); };
}

Bitmap Texture::TakePixels() const {
  const auto pixels = std::exchange(mPixels, nullptr);
  return pixels ? pixels() : Bitmap();
}

std::vector<Texture::Patch> Texture::TakePatches() const { return std::exchange(mPatches, {}); }

}  // namespace engine
