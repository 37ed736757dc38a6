#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

// Reads only the header. Nothing when the bytes are not a PNG of a size that can be drawn.
std::optional<Vec2i> PngSize(std::string_view bytes);

// Nothing when the bytes are damaged.
std::optional<Bitmap> DecodePng(std::string_view bytes);

// The same picture always gives the same bytes.
std::string EncodePng(const Bitmap& bitmap);

// Decodes whenever a renderer needs the pixels. Null when the header is bad; damage further on
// is logged then, and leaves the texture transparent.
std::shared_ptr<Texture> TextureFromPng(std::string bytes, Sampling sampling = {});

}  // namespace engine
