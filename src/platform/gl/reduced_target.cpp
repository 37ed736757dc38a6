/*
 * Makes a texture and a framebuffer that draws into it, both freed together. Drawing goes between
 * Bind and Unbind; BindTexture then lets the result be read, with Extent telling which part of the
 * texture holds it.
 */
#include "platform/gl/reduced_target.h"

#include <bit>

#include <GLES2/gl2.h>

namespace platform {

using namespace engine;

namespace {

Vec2i TextureSizeFor(Vec2i size, const TextureLimits& limits) {
  if (limits.takesAnySize) return size;
  // A picture of 300 by 500 gets a texture of 512 by 512, and Extent is then about 0.59 by 0.98.
  return {static_cast<int>(std::bit_ceil(static_cast<unsigned>(size.x))),
          static_cast<int>(std::bit_ceil(static_cast<unsigned>(size.y)))};
}

}  // namespace

// It is only ever enlarged, and read between its texels.
ReducedTarget::ReducedTarget(Vec2i size, const TextureLimits& limits)
    : mSize(size), mTextureSize(TextureSizeFor(size, limits)) {
  glGenTextures(1, &mTexture);
  glBindTexture(GL_TEXTURE_2D, mTexture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // The default filter here reads mipmaps, which this texture never gets; it would then count as
  // incomplete and read as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, mTextureSize.x, mTextureSize.y, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &mFramebuffer);
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mTexture, 0);
  Unbind();
}

ReducedTarget::~ReducedTarget() {
  glDeleteFramebuffers(1, &mFramebuffer);
  glDeleteTextures(1, &mTexture);
}

Vec2 ReducedTarget::Extent() const { return Vec2(mSize) / Vec2(mTextureSize); }

void ReducedTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer); }

void ReducedTarget::Unbind() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

void ReducedTarget::BindTexture() const { glBindTexture(GL_TEXTURE_2D, mTexture); }

}  // namespace platform
