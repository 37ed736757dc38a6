#include "engine/core/log.h"
#include "engine/render/png.h"

namespace engine {

// The file's bytes are a tenth of the decoded picture's, or less, so they are what the texture
// keeps.
std::shared_ptr<Texture> TextureFromPng(std::string bytes, Sampling sampling) {
  const std::optional<Vec2i> size = PngSize(bytes);
  if (!size) return nullptr;
  const std::size_t keptBytes = bytes.size();
  auto decode = [size = *size, bytes = std::move(bytes)] {
    if (std::optional<Bitmap> bitmap = DecodePng(bytes)) return std::move(*bitmap);
    WriteLog(LogLevel::Error, "a picture is damaged");
    return Bitmap(size);
  };
  return std::make_shared<Texture>(*size, std::move(decode), sampling, keptBytes);
}

}  // namespace engine
