#pragma once

#include "engine/core/geometry.h"
#include "platform/gl/device_limits.h"

namespace platform {

// A picture of its own that the renderer draws into while it is bound, with fewer pixels than the
// screen has on the surface; it keeps what was drawn, whatever the surface does after a swap. A
// device that takes only powers of two has it in the lower left corner of such a texture. It must
// go while its context is current.
class ReducedTarget {
 public:
  ReducedTarget(engine::Vec2i size, const TextureLimits& limits);
  ReducedTarget(const ReducedTarget&) = delete;
  ~ReducedTarget();

  engine::Vec2i Size() const { return mSize; }

  // Where its pixels lie in its texture's coordinates, which run from the lower left.
  engine::Vec2 Extent() const;

  // Makes it the target of what is drawn, or the surface again.
  void Bind() const;
  static void Unbind();

  void BindTexture() const;

 private:
  engine::Vec2i mSize, mTextureSize;
  unsigned mTexture = 0, mFramebuffer = 0;
};

}  // namespace platform
