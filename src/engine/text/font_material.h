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

  // How many times the label's colour multiplies the two; twice gives a deep shade of it. The sheen
  // then lightens the upper part.
  int tints = 0;
  float sheen = 0;

  // The power to which the label's alpha is raised. A layer would show through those in front of it
  // while the label fades, unless it goes sooner than they do.
  float fade = 1;
};

// The look of a text: its outlines, sides and face.
struct FontMaterial final : Asset {
  std::string name;
  std::vector<TextLayer> layers;  // Back to front.
};

using FontMaterialPtr = std::shared_ptr<const FontMaterial>;

}  // namespace engine
