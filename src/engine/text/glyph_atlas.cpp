#include "engine/text/glyph_atlas.h"

#include "engine/text/font.h"

namespace engine {
namespace {

// Old phones take no larger texture.
constexpr int PAGE_SIZE = 2048;

}  // namespace

const GlyphAtlas::Entry* GlyphAtlas::Find(const Font& font, const GlyphShape& shape) {
  const std::pair key{font.Serial(), shape};
  if (const auto found = mEntries.find(key); found != mEntries.end()) return &found->second;

  GlyphPicture picture = Rasterise(font, shape);
  if (picture.bounds.IsEmpty()) return &mEntries[key];
  const std::optional<Vec2i> corner = Allocate(picture.bitmap.size);
  if (!corner) return nullptr;

  // The quad ends in the middle of the picture's border, since what lies beyond is undefined.
  const Vec2 topLeft = (Vec2(*corner) + 0.5f) / Vec2(PAGE_SIZE);
  const Vec2 bottomRight = (Vec2(*corner + picture.bitmap.size) - 0.5f) / Vec2(PAGE_SIZE);
  const Entry entry{picture.bounds.Grown(Vec2(-0.5f / shape.pixelsPerEm)),
                    {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
  mPage->Write({*corner, std::move(picture.bitmap)});
  mDrawn->push_back({font.weak_from_this(), shape, *corner});
  return &(mEntries[key] = entry);
}

// Rasterising the glyphs once more keeps a few numbers for each, where their pictures would keep
// a byte for every pixel.
void GlyphAtlas::TurnPage() {
  mDrawn = std::make_shared<Contents>();
  mPage = Texture::Redrawn(
      Vec2i(PAGE_SIZE), [drawn = mDrawn] { return Redraw(*drawn); },
      Sampling{.mipmaps = false, .isMask = true});
  mShelves.clear();
  mEntries.clear();
}

// A glyph whose font has gone is left out: no label can show it any more.
Bitmap GlyphAtlas::Redraw(const Contents& contents) {
  Bitmap bitmap{Vec2i(PAGE_SIZE)};
  for (const Drawn& glyph : contents) {
    const std::shared_ptr<const Font> font = glyph.font.lock();
    if (!font) continue;
    const GlyphPicture picture = Rasterise(*font, glyph.shape);
    for (int y = 0; y < picture.bitmap.size.y; ++y) {
      for (int x = 0; x < picture.bitmap.size.x; ++x) {
        bitmap.At(glyph.corner.x + x, glyph.corner.y + y) = picture.bitmap.At(x, y);
      }
    }
  }
  return bitmap;
}

// Pictures of about one height stand side by side on a shelf.
std::optional<Vec2i> GlyphAtlas::Allocate(Vec2i size) {
  auto shelf = std::ranges::find_if(mShelves, [size](const Shelf& candidate) {
    return size.y <= candidate.height && 3 * size.y >= 2 * candidate.height &&
           candidate.used + size.x <= PAGE_SIZE;
  });
  if (shelf == mShelves.end()) {
    const int top = mShelves.empty() ? 0 : mShelves.back().top + mShelves.back().height;
    const int height = size.y + size.y / 8;
    if (top + height > PAGE_SIZE || size.x > PAGE_SIZE) return std::nullopt;
    shelf = mShelves.insert(shelf, {top, height});
  }
  return Vec2i{std::exchange(shelf->used, shelf->used + size.x), shelf->top};
}

}  // namespace engine
