#pragma once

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

// A picture that can be drawn. Its pixels are produced when the renderer first needs them and then
// live with the renderer alone, so a run that draws nothing decodes nothing.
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

  // Without `pixels` only what is written to it is defined, which spares clearing a large one.
  Texture(Vec2i size, std::function<Bitmap()> pixels, Sampling sampling = {});
  explicit Texture(Bitmap bitmap, Sampling sampling = {});

  Vec2i Size() const { return mSize; }
  Sampling GetSampling() const { return mSampling; }
  void Write(Patch patch) { mPatches.push_back(std::move(patch)); }

  // The renderer's side: each hands its pixels over once.
  Bitmap TakePixels() const;
  std::vector<Patch> TakePatches() const;
  mutable std::unique_ptr<Resident> resident;

 private:
  Vec2i mSize;
  Sampling mSampling;
  mutable std::function<Bitmap()> mPixels;
  mutable std::vector<Patch> mPatches;
};

}  // namespace engine
