#pragma once

#include <optional>
#include <span>

#include <glm/common.hpp>

#include "engine/render/draw_list.h"
#include "platform/gl/letterbox.h"
#include "platform/gl/reduced_target.h"
#include "platform/gl/texture_uploader.h"

namespace platform {

// Whole pixels of a surface, from the lower left.
struct PixelBox {
  engine::Vec2i min, max;

  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  PixelBox Intersection(const PixelBox& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  bool operator==(const PixelBox&) const = default;
};

// Draws lists with OpenGL ES 2, one call for each batch. It is the only user of its context, which
// must be current for every call, and what it makes there goes when the context does.
class Renderer {
 public:
  // Throws DeviceError when the driver refuses the shaders. Textures keep within the device's
  // limits and `ceiling`, with which a test plays a smaller device.
  explicit Renderer(TextureLimits ceiling = {});

  void Draw(const engine::DrawList& list, const Letterbox& letterbox);

  // Draws only where the list may differ from the last one drawn, on a surface that still shows
  // that one. The changes are in screen space.
  void Redraw(const engine::DrawList& list, const Letterbox& letterbox,
              std::span<const engine::Rect> changes);

  // Draws the list into a picture of its own with `share` of the screen's pixels on each axis, and
  // shows that enlarged on the surface. With `changes`, the picture is drawn only where the list
  // may differ from the last one drawn so, and unless `isShownWhole` the surface, which must still
  // show that one, takes it only there. A share other than the last is drawn and shown whole.
  void DrawReduced(const engine::DrawList& list, const Letterbox& letterbox, float share,
                   std::optional<std::span<const engine::Rect>> changes, bool isShownWhole);

  // Whether the list's textures are all as they were drawn last. A texture that has changed may
  // look otherwise where nothing else did.
  bool IsUploaded(const engine::DrawList& list) const;

  // Draws into a picture of its own and leaves the surface as it is.
  engine::Bitmap Capture(const engine::DrawList& list, engine::Vec2i screenSize);

 private:
  void Prepare(const engine::DrawList& list, const Letterbox& letterbox);
  void DrawWithin(const engine::DrawList& list, const Letterbox& letterbox, const PixelBox& box);
  static void DrawBatchWithin(const engine::DrawBatch& batch, const PixelBox& box);
  void ShowReduced(const Letterbox& letterbox, std::span<const engine::Rect> changes);
  void UseShowingProgram();

  int mScreenSizeUniform, mMaskUniform, mPlaceScaleUniform;
  unsigned mDrawing = 0, mShowing = 0;  // The programs of the list and of a reduced picture.
  TextureUploader mTextures;

  // For a batch without a texture.
  engine::Texture mWhite;

  std::optional<ReducedTarget> mReduced;
};

// What has been drawn with the current context.
engine::Bitmap ReadPicture(engine::Vec2i size);

}  // namespace platform
