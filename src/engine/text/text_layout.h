#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/line_breaks.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

namespace engine {

struct PlacedGlyph {
  std::uint32_t id;
  Affine place;   // From em, with the pen at the origin, to the node's space.
  float advance;  // In em.
  Markup markup;
};

// Turns a text into glyphs in a rectangle. It keeps its buffers, so that a changing number
// allocates nothing.
class TextLayout {
 public:
  void Shape(const Font& font, std::string_view text, bool isRichText);

  // Of the text last shaped, at full size.
  Vec2 Measure(const TextStyle& style, float width);

  void Arrange(const TextStyle& style, const Rect& rect);

  // These describe the last arrangement.
  std::span<const PlacedGlyph> Glyphs() const { return mPlaced; }
  float FittedSize() const { return mSize; }
  std::optional<std::string> LinkAt(Vec2 point) const;

 private:
  struct Line {
    std::size_t begin, end;  // Of its glyphs.
    float width = 0;         // In em, without the spaces at its end.
    Break ending = Break::Clean;
  };

  char32_t CharacterOf(std::size_t glyph) const { return mText.characters[mGlyphs[glyph].cluster]; }
  Line TakeLine(std::size_t begin, float limit) const;
  void BreakLines(float limit);
  void EvenOutLines();
  Break WorstBreak() const;
  Vec2 Extent(const TextStyle& style) const;
  void Fit(const TextStyle& style, Vec2 room);
  void PlaceLine(const Line& line, Vec2 center, float curvature);

  RichText mText;
  std::vector<Font::Glyph> mGlyphs;
  std::vector<Line> mLines;
  std::vector<PlacedGlyph> mPlaced;
  float mCapHeight = 0;
  float mSize = 0;
};

}  // namespace engine
