/*
 * Asks the current OpenGL context what textures it takes, and logs that with the driver's name and
 * shader precision. Renderer narrows the answer through Within, and ReducedTarget sizes its
 * texture by the result, so a context must be current before either is made.
 */
#include "platform/gl/device_limits.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include "engine/core/log.h"

namespace platform {
namespace {

bool HasExtension(std::string_view name) {
  const auto* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  // glGetString gives null on an error, from which no string can be built; then no extension is
  // found.
  std::istringstream words(list ? list : "");
  for (std::string word; words >> word;) {
    // Whole words are compared, so a longer name that merely contains this one does not match.
    if (word == name) return true;
  }
  return false;
}

// Bits of precision in the fragment shaders, 0 where the device has no such precision.
int FragmentPrecision(GLenum kind) {
  GLint range[2] = {}, precision = 0;
  glGetShaderPrecisionFormat(GL_FRAGMENT_SHADER, kind, range, &precision);
  return precision;
}

}  // namespace

TextureLimits TextureLimits::Within(const TextureLimits& other) const {
  // 4096 with any size and 64 without give 64 without.
  return {std::min(largest, other.largest), takesAnySize && other.takesAnySize};
}

// Desktop drivers name the same extension otherwise.
TextureLimits ReadTextureLimits() {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  const TextureLimits limits{largest, HasExtension("GL_OES_texture_npot") ||
                                          HasExtension("GL_ARB_texture_non_power_of_two")};
  engine::WriteLog(
      engine::LogLevel::Info,
      fmt::format("graphics: {}, {}; textures up to {} pixels, {}; fragment precision: high {} "
                  "bits, medium {} bits",
                  reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                  reinterpret_cast<const char*>(glGetString(GL_VERSION)), limits.largest,
                  limits.takesAnySize ? "of any size" : "mipmapped only at powers of two",
                  FragmentPrecision(GL_HIGH_FLOAT), FragmentPrecision(GL_MEDIUM_FLOAT)));
  return limits;
}

}  // namespace platform
