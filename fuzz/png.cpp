/*
 * Feeds the same bytes to the three PNG readers and checks that their answers agree, then encodes
 * the decoded picture and decodes it again to compare the pixels.
 */
#include "engine/render/png.h"

#include <algorithm>

#include "fuzzing.h"

using namespace engine;
using fuzzing::Expect;

// Every picture asset and the map pictures.
KELVADRA_FUZZ_TARGET(bytes) {
  const std::optional<Vec2i> size = PngSize(bytes);
  const bool isOpaque = IsOpaquePng(bytes);
  const std::optional<Bitmap> bitmap = DecodePng(bytes);
  Expect(size || (!isOpaque && !bitmap), "what has no size is neither opaque nor a picture");
  if (!bitmap) return;
  // The size can be dereferenced here, because the first check aborts when a bitmap comes without
  // one.
  Expect(bitmap->size == *size, "a picture has the size that its header gives");
  Expect(!isOpaque || std::ranges::all_of(bitmap->pixels, [](Pixel p) { return p.a == 255; }),
         "a picture said to be opaque is");
  Expect(DecodePng(EncodePng(*bitmap))->pixels == bitmap->pixels,
         "a decoded picture is encoded without loss");
}
