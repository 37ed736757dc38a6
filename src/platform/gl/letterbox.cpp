/*
 * Scales both sides by the smaller ratio: 90x160 on 1000x800 gives 450x800 at (275, 0).
 */
#include "platform/gl/letterbox.h"

#include <glm/common.hpp>

namespace platform {

using namespace engine;

Letterbox::Letterbox(Vec2i screenSize, Vec2i surfaceSize) : mScreenSize(screenSize) {
  const Vec2 room = Vec2(surfaceSize) / mScreenSize;
  // At least 1, since ToScreen divides by it.
  const Vec2 size = glm::max(glm::round(mScreenSize * std::min(room.x, room.y)), 1.0f);
  const Vec2 corner = glm::floor((Vec2(surfaceSize) - size) / 2.0f);
  mArea = {corner, corner + size};
}

}  // namespace platform
