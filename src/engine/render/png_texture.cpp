#include <utility>

#include "engine/core/log.h"
#include "engine/render/png.h"

namespace engine {

namespace {

// A damaged picture gives nothing, which a renderer draws as transparent, so that its header's size
// costs no memory.
Bitmap Decoded(std::string_view bytes) {
  if (std::optional<Bitmap> bitmap = DecodePng(bytes)) return std::move(*bitmap);
  WriteLog(LogLevel::Error, "a picture is damaged");
  return Bitmap();
}

}  // namespace

// The file's bytes are a tenth of the decoded picture's, or less, so they are what a texture keeps
// when it cannot have them read again.
std::shared_ptr<Texture> TextureFromPng(std::string bytes, Sampling sampling, Reread reread) {
  const std::optional<Vec2i> size = PngSize(bytes);
  if (!size) return nullptr;
  const std::size_t keptBytes = reread ? 0 : bytes.size();
  sampling.isOpaque = IsOpaquePng(bytes);
  const auto first = std::make_shared<std::optional<std::string>>(std::move(bytes));
  auto decode = [first, reread = std::move(reread)] {
    if (!reread) return Decoded(**first);
    std::optional<std::string> file = std::exchange(*first, std::nullopt);
    if (!file) file = reread();
    return Decoded(file.value_or(""));
  };
  return std::make_shared<Texture>(*size, std::move(decode), sampling, keptBytes);
}

}  // namespace engine
