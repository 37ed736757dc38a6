#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "platform/gl/device_limits.h"

namespace platform {

// Keeps one OpenGL context's copies of the textures, each shaped to the device's limits. A texture
// that goes only leaves its name here, so it may go at any time, even after the context has. A
// texture whose copy belongs to an earlier context is uploaded again.
class TextureUploader {
 public:
  explicit TextureUploader(TextureLimits limits) : mLimits(limits) {}

  // Uploads whatever of the texture is new. Returns what takes the texture's coordinates to those
  // of its copy.
  engine::Vec2 Bind(const engine::Texture& texture);

  // Whether this context's copy of the texture has all that was written to it.
  bool IsCurrent(const engine::Texture& texture) const;

  // Whether the device takes the texture only at a smaller size, which mixes its texels.
  bool IsReduced(const engine::Texture& texture) const;

  void DeleteRetired();

  // Whether a texture with mipmaps is read from the two levels nearest a pixel's size, mixed, as
  // it always is at full size; or, for a reduced picture, from the nearest level only, which costs
  // half the texels.
  void MixLevels(bool isMixing) { mIsMixingLevels = isMixing; }

  const TextureLimits& Limits() const { return mLimits; }

 private:
  struct Copy;

  Copy* Upload(const engine::Texture& texture);

  TextureLimits mLimits;
  bool mIsMixingLevels = true;
  std::shared_ptr<std::vector<unsigned>> mRetired = std::make_shared<std::vector<unsigned>>();
};

}  // namespace platform
