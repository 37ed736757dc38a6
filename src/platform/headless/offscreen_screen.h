#pragma once

#include <memory>
#include <optional>

#include "platform/gl/renderer.h"

namespace platform {

// The renderer on a context that needs no display.
class OffscreenScreen {
 public:
  // Throws DeviceError when EGL has no such context. Textures keep within `ceiling` as well.
  explicit OffscreenScreen(TextureLimits ceiling = {});

  engine::Bitmap Draw(const engine::DrawList& list, engine::Vec2i screenSize,
                      engine::Vec2i pictureSize);
  engine::Bitmap Capture(const engine::DrawList& list, engine::Vec2i screenSize);

 private:
  using EglObject = std::shared_ptr<void>;

  void UseSurface(engine::Vec2i size);

  void* mDisplay;
  void* mConfig = nullptr;
  EglObject mContext, mSurface;
  engine::Vec2i mSurfaceSize{};
  std::optional<Renderer> mRenderer;
};

}  // namespace platform
