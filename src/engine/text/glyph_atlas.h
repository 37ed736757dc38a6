#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/engine_part.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_raster.h"

namespace engine {

// The texture in which all labels find their glyphs, filled as they ask for them. A full page is
// never cleared but replaced: labels that still show it keep it alive, and it goes with the last.
class GlyphAtlas : public EnginePart<GlyphAtlas> {
 public:
  struct Entry {
    Rect bounds;  // In em from the pen; empty for a glyph without ink.
    Rect uv;
  };

  GlyphAtlas() { TurnPage(); }

  const std::shared_ptr<Texture>& Page() const { return mPage; }

  // Null when the page has no room for it.
  const Entry* Find(const Font& font, const GlyphShape& shape);

  void TurnPage();

  // How many pictures of glyphs the page holds.
  std::size_t Count() const { return mEntries.size(); }

 private:
  struct Shelf {
    int top, height;
    int used = 0;
  };

  // What a page holds, so that it can be drawn again for a new graphics context.
  struct Drawn {
    std::weak_ptr<const Font> font;
    GlyphShape shape;
    Vec2i corner;
  };
  using Contents = std::vector<Drawn>;

  std::optional<Vec2i> Allocate(Vec2i size);
  static Bitmap Redraw(const Contents& contents);

  std::shared_ptr<Texture> mPage;
  std::shared_ptr<Contents> mDrawn;
  std::vector<Shelf> mShelves;
  std::map<std::pair<int, GlyphShape>, Entry> mEntries;  // By the font's serial and the shape.
};

}  // namespace engine
