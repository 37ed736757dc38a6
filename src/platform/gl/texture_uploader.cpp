#include "platform/gl/texture_uploader.h"

#include <algorithm>

#include <GLES2/gl2.h>

#include "platform/gl/texture_shape.h"

namespace platform {

using namespace engine;

namespace {

GLenum FormatOf(const Texture& texture) {
  return texture.GetSampling().isMask ? GL_ALPHA : GL_RGBA;
}

// The pixels as the format wants them. A mask's alphas are moved together in place.
const void* Packed(Bitmap& bitmap, GLenum format) {
  auto* bytes = reinterpret_cast<std::uint8_t*>(bitmap.pixels.data());
  if (format == GL_ALPHA) std::ranges::transform(bitmap.pixels, bytes, &Pixel::a);
  return bitmap.pixels.empty() ? nullptr : bytes;
}

void UploadLevel(GLint level, Vec2i size, GLenum format, const void* pixels) {
  glTexImage2D(GL_TEXTURE_2D, level, format, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, pixels);
}

void SetMinFilter(Sampling sampling, bool isMixingLevels) {
  const GLint levels = isMixingLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? levels : GL_LINEAR);
}

void SetSampling(Sampling sampling, bool isMixingLevels) {
  const GLint wrap = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  SetMinFilter(sampling, isMixingLevels);
}

}  // namespace

struct TextureUploader::Copy final : Texture::Resident {
  Copy(std::shared_ptr<std::vector<GLuint>> retired, TextureShape shape)
      : retired(std::move(retired)), shape(shape) {
    glGenTextures(1, &name);
  }
  ~Copy() override { retired->push_back(name); }

  GLuint name = 0;
  std::shared_ptr<std::vector<GLuint>> retired;
  TextureShape shape;
  bool isMixingLevels = true;
};

// A copy made with another context, which has gone, is made again here. Patches land where they
// were written unless the picture was reduced; then the copy is made again with them.
Vec2 TextureUploader::Bind(const Texture& texture) {
  auto* copy = static_cast<Copy*>(texture.resident.get());
  const std::vector<Texture::Patch>& patches = texture.Patches();
  if (!copy || copy->retired != mRetired ||
      (!patches.empty() && copy->shape.picture != texture.Size())) {
    return Upload(texture)->shape.Scale();
  }

  glBindTexture(GL_TEXTURE_2D, copy->name);
  if (texture.GetSampling().mipmaps && copy->isMixingLevels != mIsMixingLevels) {
    copy->isMixingLevels = mIsMixingLevels;
    SetMinFilter(texture.GetSampling(), mIsMixingLevels);
  }
  const GLenum format = FormatOf(texture);
  for (auto [corner, bitmap] : patches) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, format,
                    GL_UNSIGNED_BYTE, Packed(bitmap, format));
  }
  if (texture.GetSampling().mipmaps && !patches.empty()) glGenerateMipmap(GL_TEXTURE_2D);
  texture.ForgetPatches();
  return copy->shape.Scale();
}

bool TextureUploader::IsCurrent(const Texture& texture) const {
  const auto* copy = static_cast<const Copy*>(texture.resident.get());
  return copy && copy->retired == mRetired && texture.Patches().empty();
}

// The first copy of a redrawn texture starts blank and takes its patches; any later one is drawn
// with everything written to it.
TextureUploader::Copy* TextureUploader::Upload(const Texture& texture) {
  const bool isFirst = texture.resident == nullptr;
  auto made = std::make_unique<Copy>(mRetired,
                                     TextureShape(texture.Size(), texture.GetSampling(), mLimits));
  Copy* copy = made.get();
  glBindTexture(GL_TEXTURE_2D, copy->name);
  texture.resident = std::move(made);
  const Sampling sampling = texture.GetSampling();
  SetSampling(sampling, mIsMixingLevels);
  copy->isMixingLevels = mIsMixingLevels;

  const GLenum format = FormatOf(texture);
  if (texture.IsRedrawn() && isFirst && copy->shape.picture == texture.Size()) {
    UploadLevel(0, copy->shape.texture, format, nullptr);
    Bind(texture);
    return copy;
  }
  texture.ForgetPatches();
  Bitmap bitmap = copy->shape.Shaped(texture.Pixels());
  // A picture that gives nothing, such as a damaged one, is drawn as transparent: one clear texel
  // stretched over it, for what a texture of its full size would cost.
  const bool isBlank = bitmap.pixels.empty();
  if (isBlank) bitmap = Bitmap({1, 1});
  UploadLevel(0, isBlank ? bitmap.size : copy->shape.texture, format, Packed(bitmap, format));
  for (GLint level = 1; sampling.mipmaps && std::max(bitmap.size.x, bitmap.size.y) > 1; ++level) {
    Halve(bitmap);
    UploadLevel(level, bitmap.size, format, bitmap.pixels.data());
  }
  return copy;
}

bool TextureUploader::IsReduced(const Texture& texture) const {
  return TextureShape(texture.Size(), texture.GetSampling(), mLimits).picture != texture.Size();
}

void TextureUploader::DeleteRetired() {
  glDeleteTextures(static_cast<GLsizei>(mRetired->size()), mRetired->data());
  mRetired->clear();
}

}  // namespace platform
