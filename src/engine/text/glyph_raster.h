#pragma once

#include <compare>
#include <cstdint>

#include "engine/render/bitmap.h"

namespace engine {

class Font;

// One layer of one glyph at one size.
struct GlyphShape {
  std::uint32_t id = 0;
  int pixelsPerEm = 0;
  float stroke = 0, extrusion = 0;  // As in TextLayer.

  auto operator<=>(const GlyphShape&) const = default;
};

struct GlyphPicture {
  Bitmap bitmap;  // White, in a transparent border. Empty for a glyph without ink.
  Rect bounds;    // In em from the pen.
};

GlyphPicture Rasterise(const Font& font, const GlyphShape& shape);

}  // namespace engine
