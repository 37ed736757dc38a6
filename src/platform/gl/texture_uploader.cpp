#include "platform/gl/texture_uploader.h"

#include <GLES2/gl2.h>

namespace platform {

using namespace engine;

struct TextureUploader::Copy final : Texture::Resident {
  explicit Copy(std::shared_ptr<std::vector<GLuint>> retired) : retired(std::move(retired)) {
    glGenTextures(1, &name);
  }
  ~Copy() override { retired->push_back(name); }

  GLuint name = 0;
  std::shared_ptr<std::vector<GLuint>> retired;
};

void TextureUploader::Bind(const Texture& texture) {
  const auto* copy = static_cast<const Copy*>(texture.resident.get());
  const bool isNew = !copy || copy->retired != mRetired;
  if (isNew) {
    Upload(texture);
  } else {
    glBindTexture(GL_TEXTURE_2D, copy->name);
  }

  const std::vector<Texture::Patch> patches = texture.TakePatches();
  for (const auto& [corner, bitmap] : patches) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
  }
  if (texture.GetSampling().mipmaps && (isNew || !patches.empty())) glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureUploader::Upload(const Texture& texture) {
  auto copy = std::make_unique<Copy>(mRetired);
  glBindTexture(GL_TEXTURE_2D, copy->name);
  texture.resident = std::move(copy);

  const Sampling sampling = texture.GetSampling();
  const GLint wrap = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);

  const Bitmap bitmap = texture.TakePixels();
  const auto size = bitmap.pixels.empty() ? texture.Size() : bitmap.size;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
}

void TextureUploader::DeleteRetired() {
  glDeleteTextures(static_cast<GLsizei>(mRetired->size()), mRetired->data());
  mRetired->clear();
}

}  // namespace platform
