#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/color.h"

namespace engine {

// One coat of paint on every glyph of a label. Lengths are in em.
struct TextLayer {
  float stroke = 0;     // The width of a round pen, half of which lies outside the glyph.
  float drop = 0;       // Moves the layer down.
  float extrusion = 0;  // Smears the layer downward, which makes the glyph look solid.
  Color top, bottom;

  // Whether the label's colour multiplies the two, and how much the top is lightened after that.
  bool isTinted = false;
  float sheen = 0;
};

// The look of a text: its outlines, sides and face.
struct FontMaterial final : Asset {
  std::string name;
  std::vector<TextLayer> layers;  // Back to front.
};

using FontMaterialPtr = std::shared_ptr<const FontMaterial>;

}  // namespace engine
