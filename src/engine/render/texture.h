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
};

// A picture that can be drawn. It keeps what makes its pixels and every patch written to it, so a
// renderer can make its copy whenever it has none: when the texture is first drawn, and again after
// the graphics context was lost. The decoded pixels live with the renderer alone, and a run that
// draws nothing decodes nothing.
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

  // A patch as the texture keeps it, row by row: four bytes a pixel, or a mask's one alpha.
  struct KeptPatch {
    Vec2i corner, size;
    std::vector<std::uint8_t> bytes;
  };

  // `pixels` makes the whole picture each time that it is called; `keptBytes` is what it holds on
  // to for that. Without it only what is written to the texture is defined, which spares clearing a
  // large one.
  Texture(Vec2i size, std::function<Bitmap()> pixels, Sampling sampling = {},
          std::size_t keptBytes = 0);

  // Starts blank, and `redraw` makes the picture again with everything written to it, for a new
  // context. So a patch is needed only until the renderer has taken it, and is then forgotten.
  static std::shared_ptr<Texture> Redrawn(Vec2i size, std::function<Bitmap()> redraw,
                                          Sampling sampling = {});
  explicit Texture(Bitmap bitmap, Sampling sampling = {});

  Vec2i Size() const { return mSize; }
  Sampling GetSampling() const { return mSampling; }
  void Write(Patch patch);

  // The renderer's side. The pixels come without the patches, which follow in the order written.
  Bitmap Pixels() const;
  const std::vector<KeptPatch>& Patches() const { return mPatches; }
  mutable std::unique_ptr<Resident> resident;

  // Whether the pixels hold every patch, so that the renderer makes a new copy of them alone and
  // forgets the patches that it has taken; the first copy of such a texture starts blank.
  bool IsRedrawn() const { return mIsRedrawn; }
  void ForgetPatches() const { mPatches.clear(); }

  // What the texture holds on to in order to be drawn again.
  std::size_t KeptBytes() const { return mKeptBytes; }

 private:
  Vec2i mSize;
  Sampling mSampling;
  std::function<Bitmap()> mPixels;
  mutable std::vector<KeptPatch> mPatches;
  std::size_t mKeptBytes;
  bool mIsRedrawn = false;
};

}  // namespace engine
