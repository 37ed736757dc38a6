#pragma once

#include "engine/render/draw_list.h"
#include "platform/gl/letterbox.h"
#include "platform/gl/texture_uploader.h"

namespace platform {

// Draws lists with OpenGL ES 2, one call for each batch. It is the only user of its context, which
// must be current for every call, and what it makes there goes when the context does.
class Renderer {
 public:
  // Throws DeviceError when the driver refuses the shaders. Textures keep within the device's
  // limits and `ceiling`, with which a test plays a smaller device.
  explicit Renderer(TextureLimits ceiling = {});

  void Draw(const engine::DrawList& list, const Letterbox& letterbox);

  // Draws into a picture of its own and leaves the surface as it is.
  engine::Bitmap Capture(const engine::DrawList& list, engine::Vec2i screenSize);

 private:
  int mScreenSizeUniform, mMaskUniform, mPlaceScaleUniform;
  TextureUploader mTextures;

  // For a batch without a texture.
  engine::Texture mWhite;
};

// What has been drawn with the current context.
engine::Bitmap ReadPicture(engine::Vec2i size);

}  // namespace platform
