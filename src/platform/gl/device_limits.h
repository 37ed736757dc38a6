#pragma once

#include <limits>

#include "engine/core/geometry.h"

namespace platform {

// What the device's textures may be. OpenGL ES 2 promises little: sides of 64 pixels, and sides
// that are not powers of two only without mipmaps or repeats, where some drivers refuse them too.
struct TextureLimits {
  int largest = std::numeric_limits<int>::max();  // The longest side, in pixels.
  bool takesAnySize = true;

  // What both allow, as when a test lowers a device's limits to those of a smaller one.
  TextureLimits Within(const TextureLimits& other) const;
};

// Asks the current context, and logs what the game's pictures depend on once for it.
TextureLimits ReadTextureLimits();

}  // namespace platform
