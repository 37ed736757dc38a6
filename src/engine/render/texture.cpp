#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::size_t BytesOf(const Bitmap& bitmap) { return bitmap.pixels.size() * sizeof(Pixel); }

}  // namespace

Texture::Texture(Vec2i size, std::function<Bitmap()> pixels, Sampling sampling,
                 std::size_t keptBytes)
    : mSize(size), mSampling(sampling), mPixels(std::move(pixels)), mKeptBytes(keptBytes) {}

Texture::Texture(Bitmap bitmap, Sampling sampling)
    : mSize(bitmap.size), mSampling(sampling), mKeptBytes(BytesOf(bitmap)) {
  mPixels = [bitmap = std::move(bitmap)] { return bitmap; };
}

std::shared_ptr<Texture> Texture::Redrawn(Vec2i size, std::function<Bitmap()> redraw,
                                          Sampling sampling) {
  auto texture = std::make_shared<Texture>(size, std::move(redraw), sampling);
  texture->mIsRedrawn = true;
  return texture;
}

void Texture::Write(Patch patch) {
  const std::vector<Pixel>& pixels = patch.bitmap.pixels;
  KeptPatch& kept = mPatches.emplace_back(patch.corner, patch.bitmap.size);
  if (mSampling.isMask) {
    kept.bytes.resize(pixels.size());
    std::ranges::transform(pixels, kept.bytes.begin(), &Pixel::a);
  } else {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels.data());
    kept.bytes.assign(bytes, bytes + BytesOf(patch.bitmap));
  }
  if (!mIsRedrawn) mKeptBytes += kept.bytes.size();
}

Bitmap Texture::Pixels() const { return mPixels ? mPixels() : Bitmap(); }

}  // namespace engine
