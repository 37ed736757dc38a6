/*
 * Wraps a picture as a function that can be called again, so that Pixels gives the whole bitmap as
 * often as a renderer asks. Patches are queued only for textures made through Redrawn, which sets
 * the flag that Write checks.
 */
#include "engine/render/texture.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

std::size_t BytesOf(const Bitmap& bitmap) { return bitmap.pixels.size() * sizeof(Pixel); }

}  // namespace

Texture::Texture(Vec2i size, std::function<Bitmap()> pixels, Sampling sampling,
                 std::size_t keptBytes)
    : mSize(size), mSampling(sampling), mPixels(std::move(pixels)), mKeptBytes(keptBytes) {}

Texture::Texture(Bitmap bitmap, Sampling sampling)
    : mSize(bitmap.size), mSampling(sampling), mKeptBytes(BytesOf(bitmap)) {
  // The size and byte count were read before this move empties the bitmap. The function returns a
  // copy, so it can be called again.
  mPixels = [bitmap = std::move(bitmap)] { return bitmap; };
}

std::shared_ptr<Texture> Texture::Redrawn(Vec2i size, std::function<Bitmap()> redraw,
                                          Sampling sampling) {
  auto texture = std::make_shared<Texture>(size, std::move(redraw), sampling);
  texture->mIsRedrawn = true;
  return texture;
}

void Texture::Write(Patch patch) {
  if (!mIsRedrawn) Panic("a texture that is not redrawn was written to");
  mPatches.push_back(std::move(patch));
}

Bitmap Texture::Pixels() const { return mPixels ? mPixels() : Bitmap(); }

}  // namespace engine
