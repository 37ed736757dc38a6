/*
 * Names opaque red, green and blue pixels, one definition program-wide.
 */
#pragma once

#include "engine/render/bitmap.h"

namespace platform {

inline constexpr engine::Pixel RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};

}  // namespace platform
