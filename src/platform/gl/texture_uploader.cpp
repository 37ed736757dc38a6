#include "platform/gl/texture_uploader.h"

#include <algorithm>
#include <span>

#include <GLES2/gl2.h>
#include <glm/common.hpp>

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
  return bytes;
}

Pixel Average(Pixel p, Pixel q, Pixel r, Pixel s) {
  const auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + 2) / 4); };
  return {mean(p.r + q.r + r.r + s.r), mean(p.g + q.g + r.g + s.g), mean(p.b + q.b + r.b + s.b),
          mean(p.a + q.a + r.a + s.a)};
}

// Makes the next mipmap in place. A software rasteriser would first compile shaders to do this,
// which takes longer than the work.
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
}

void UploadLevel(GLint level, Vec2i size, GLenum format, const void* pixels) {
  glTexImage2D(GL_TEXTURE_2D, level, format, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace

struct TextureUploader::Copy final : Texture::Resident {
  explicit Copy(std::shared_ptr<std::vector<GLuint>> retired) : retired(std::move(retired)) {
    glGenTextures(1, &name);
  }
  ~Copy() override { retired->push_back(name); }

  GLuint name = 0;
  std::size_t patchCount = 0;  // How many of the texture's patches the copy has taken.
  std::shared_ptr<std::vector<GLuint>> retired;
};

// A copy made with another context, which has gone, is made again here.
void TextureUploader::Bind(const Texture& texture) {
  auto* copy = static_cast<Copy*>(texture.resident.get());
  if (!copy || copy->retired != mRetired) {
    copy = Upload(texture);
  } else {
    glBindTexture(GL_TEXTURE_2D, copy->name);
  }

  const GLenum format = FormatOf(texture);
  const std::span patches = std::span(texture.Patches()).subspan(copy->patchCount);
  for (const auto& [corner, size, bytes] : patches) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, format, GL_UNSIGNED_BYTE,
                    bytes.data());
  }
  copy->patchCount = texture.Patches().size();
  if (texture.GetSampling().mipmaps && !patches.empty()) glGenerateMipmap(GL_TEXTURE_2D);
  if (texture.IsRedrawn()) {
    texture.ForgetPatches();
    copy->patchCount = 0;
  }
}

bool TextureUploader::IsCurrent(const Texture& texture) const {
  const auto* copy = static_cast<const Copy*>(texture.resident.get());
  return copy && copy->retired == mRetired && copy->patchCount == texture.Patches().size();
}

TextureUploader::Copy* TextureUploader::Upload(const Texture& texture) {
  const bool isRemade = texture.resident != nullptr;
  auto made = std::make_unique<Copy>(mRetired);
  Copy* copy = made.get();
  glBindTexture(GL_TEXTURE_2D, copy->name);
  texture.resident = std::move(made);

  const Sampling sampling = texture.GetSampling();
  const GLint wrap = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);

  const GLenum format = FormatOf(texture);
  // A redrawn texture's first copy takes its patches; a later one has them all in the pixels.
  Bitmap bitmap = texture.IsRedrawn() && !isRemade ? Bitmap() : texture.Pixels();
  if (texture.IsRedrawn() && isRemade) copy->patchCount = texture.Patches().size();
  const auto size = bitmap.pixels.empty() ? texture.Size() : bitmap.size;
  UploadLevel(0, size, format, Packed(bitmap, format));
  for (GLint level = 1; sampling.mipmaps && std::max(bitmap.size.x, bitmap.size.y) > 1; ++level) {
    Halve(bitmap);
    UploadLevel(level, bitmap.size, format, bitmap.pixels.data());
  }
  return copy;
}

void TextureUploader::DeleteRetired() {
  glDeleteTextures(static_cast<GLsizei>(mRetired->size()), mRetired->data());
  mRetired->clear();
}

}  // namespace platform
