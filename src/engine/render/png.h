#pragma once

#include <functional>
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

// Whether the header says that every pixel is opaque: a picture without alpha or a transparent
// colour.
bool IsOpaquePng(std::string_view bytes);

// A picture opaque throughout may leave its alpha out, which tells the game that it hides what lies
// under it.
enum class Alpha { Kept, LeftOutWhereOpaque };

// The same picture always gives the same bytes.
std::string EncodePng(const Bitmap& bitmap, Alpha alpha = Alpha::Kept);

// Gives a file's bytes again, for a picture that is needed after a lost context.
using Reread = std::function<std::optional<std::string>()>;

// Decodes whenever a renderer needs the pixels. Null when the header is bad; damage further on
// is logged then, and leaves the texture transparent. With a way to read the file again, the bytes
// go once they are first decoded; without one the texture keeps them.
std::shared_ptr<Texture> TextureFromPng(std::string bytes, Sampling sampling = {},
                                        Reread reread = {});

}  // namespace engine
