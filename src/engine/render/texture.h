#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/bitmap.h"

namespace engine {

struct Sampling {
  bool mipmaps = true;
  bool repeats = false;

  // The picture is all white, so only its alpha is kept, in a quarter of the memory. A mask can
  // have no mipmaps.
  bool isMask = false;

  // Every texel has full alpha, at every size, so what is drawn of the picture hides what lies
  // under it.
  bool isOpaque = false;
};

// A picture that can be drawn. It keeps what makes its pixels, so a renderer can make its copy
// whenever it has none: when the texture is first drawn, and again after the graphics context was
// lost. The decoded pixels live with the renderer alone, and a run that draws nothing decodes
// nothing. Only a redrawn texture is written to after it is made.
class Texture final : public Asset {
 public:
  // What the renderer keeps for the texture; it goes when the texture does.
  struct Resident {
    virtual ~Resident() = default;
  };

  // New pixels for a part of the picture, placed from its top left corner.
  struct Patch {
    Vec2i corner;
    Bitmap bitmap;
  };

  // `pixels` makes the whole picture each time that it is called; `keptBytes` is what it holds on
  // to for that.
  Texture(Vec2i size, std::function<Bitmap()> pixels, Sampling sampling = {},
          std::size_t keptBytes = 0);

  // Starts blank, and `redraw` makes the picture again with everything written to it, for a new
  // context. So a patch is needed only until the renderer has taken it, and is then forgotten.
  static std::shared_ptr<Texture> Redrawn(Vec2i size, std::function<Bitmap()> redraw,
                                          Sampling sampling = {});
  explicit Texture(Bitmap bitmap, Sampling sampling = {});

  Vec2i Size() const { return mSize; }
  Sampling GetSampling() const { return mSampling; }

  // Only for a redrawn texture: any other would lose the patch with its context.
  void Write(Patch patch);

  // The renderer's side. The pixels hold every patch; the patches follow in the order written
  // until the renderer has taken them.
  Bitmap Pixels() const;
  const std::vector<Patch>& Patches() const { return mPatches; }
  void ForgetPatches() const { mPatches.clear(); }
  mutable std::unique_ptr<Resident> resident;

  // Whether the first copy starts blank and takes the patches.
  bool IsRedrawn() const { return mIsRedrawn; }

  // What the texture holds on to in order to be drawn again.
  std::size_t KeptBytes() const { return mKeptBytes; }

 private:
  Vec2i mSize;
  Sampling mSampling;
  std::function<Bitmap()> mPixels;
  mutable std::vector<Patch> mPatches;
  std::size_t mKeptBytes;
  bool mIsRedrawn = false;
};

}  // namespace engine
