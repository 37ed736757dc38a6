#pragma once

#include <vector>

#include "engine/render/bitmap.h"

// Where a picture surely hides what lies under it: one rule for the cooker, which finds such a part
// of each sprite, and for whatever draws or counts the sprite. Linear filtering at a place reads
// the texels next to it; a reduced copy reads mipmaps, each texel of which mixes a wider square of
// the picture; and a device that takes a picture only reduced has mixed it before anything is
// drawn, by an amount that is not known here, so nothing of it is sure there.
namespace engine {

// Whether all that filtering at full size reads in each texel is opaque: the texel and its eight
// neighbours, where those beyond the edge repeat it as the margin does.
std::vector<bool> SampledOpaque(const Bitmap& bitmap);

// The part of a rectangle that shows only texels that `SampledOpaque` found, when a unit of the
// screen spans `texelsPerUnit` of the picture on each axis and `pixelsPerUnit` of the surface. A
// picture that is opaque throughout spans nothing, and all of the rectangle is sure.
Rect SurelyOpaque(const Rect& rect, Vec2 texelsPerUnit, float pixelsPerUnit,
                  bool isReducedOnDevice);

}  // namespace engine
