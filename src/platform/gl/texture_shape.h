#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "platform/gl/device_limits.h"

namespace platform {

// How a picture sits in its copy on a device. A picture larger than the device takes is reduced,
// and one that the device takes only at powers of two sits in the top left corner of such a
// texture, which its edge is repeated to fill. A picture that repeats is stretched to fill it
// instead.
struct TextureShape {
  engine::Vec2i picture;  // The picture's size in the copy.
  engine::Vec2i texture;

  TextureShape(engine::Vec2i size, engine::Sampling sampling, const TextureLimits& limits);

  // What takes the picture's texture coordinates to the copy's.
  engine::Vec2 Scale() const { return engine::Vec2(picture) / engine::Vec2(texture); }

  // The picture as the copy holds it, from a bitmap of its own size. Nothing stays nothing.
  engine::Bitmap Shaped(engine::Bitmap bitmap) const;
};

// Makes the next mipmap in place.
void Halve(engine::Bitmap& bitmap);

}  // namespace platform
