#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"
#include "foundation/namespaces.h"

namespace kelvadra {

// An SVG file, with the measures that its root element gives in reference units.
class Drawing {
 public:
  explicit Drawing(std::filesystem::path file);

  Vec2 Size() const;
  Vec2 Body() const;
  Insets Border() const;

  // As fractions of the size, from the lower left.
  Vec2 Pivot() const;

  // One pixel to the unit, unless the drawing asks for another scale. What the drawing has within
  // the margin beyond its edges is drawn too and then cut away, so that a blur across an edge
  // takes it in instead of fading into nothing.
  Bitmap Rasterise(float margin = 0) const;

 private:
  // An attribute's numbers, which must be as many as those of the fallback.
  std::vector<float> Numbers(std::string_view attribute, std::vector<float> fallback) const;
  // The text with a root element that reaches the margin further on each side.
  std::string Widened(Vec2 margin) const;

  std::filesystem::path mFile;
  std::string mText;
};

}  // namespace kelvadra
