#include "engine/text/text_layout.h"

#include <limits>

namespace engine {
namespace {

constexpr float NO_LIMIT = std::numeric_limits<float>::infinity();

// A text that does not fit at this fraction of its size overflows instead of becoming a smudge.
constexpr float SMALLEST_FIT = 0.3f;
constexpr float FIT_STEP = 0.96f;

// Keeps rounding from breaking a text in a node that was given exactly its width. In em.
constexpr float SLACK = 0.001f;

// In em.
float LineLimit(const TextStyle& style, float width, float size) {
  return style.wraps && width > 0 ? width / size + SLACK : NO_LIMIT;
}

// The middle of something of that size when it is aligned in the rectangle.
Vec2 AlignedCenter(const TextStyle& style, const Rect& rect, Vec2 size) {
  const Vec2 side{static_cast<int>(style.align) - 1, 1 - static_cast<int>(style.verticalAlign)};
  return rect.Center() + side * (rect.Size() - size) / 2.f;
}

}  // namespace

void TextLayout::Shape(const Font& font, std::string_view text, bool isRichText) {
  mText.Parse(text, isRichText);
  font.Shape(mText.characters, mGlyphs);
  mCapHeight = font.CapHeight();

  // A character that the font lacks is left out, which is less jarring than a box.
  std::erase_if(mGlyphs, [this](const Font::Glyph& glyph) {
    return glyph.id == 0 && mText.characters[glyph.cluster] != '\n';
  });
}

Vec2 TextLayout::Measure(const TextStyle& style, float width) {
  BreakLines(LineLimit(style, width, style.size));
  return Extent(style) * style.size;
}

// Ends at the last of the best places that are within the limit.
TextLayout::Line TextLayout::TakeLine(std::size_t begin, float limit) const {
  Line line{begin, begin};
  std::optional<Line> best;
  for (float pen = 0; line.end < mGlyphs.size(); ++line.end) {
    const char32_t character = CharacterOf(line.end);
    if (character == '\n') return {begin, line.end + 1, line.width};
    if (line.end > begin) {
      const Break here = BreakBetween(CharacterOf(line.end - 1), character);
      if (!best || here <= best->ending) best = Line{begin, line.end, line.width, here};
    }
    pen += mGlyphs[line.end].advance;
    if (IsBreakingSpace(character)) continue;
    if (pen > limit && best) return *best;
    line.width = pen;
  }
  return line;
}

void TextLayout::BreakLines(float limit) {
  mLines.clear();
  for (std::size_t begin = 0; begin < mGlyphs.size(); begin = mLines.back().end) {
    mLines.push_back(TakeLine(begin, limit));
  }
}

// Takes the narrowest lines that need no more of them, so that no word is left alone on the last.
void TextLayout::EvenOutLines() {
  const std::size_t count = mLines.size();
  if (count < 2 || WorstBreak() != Break::Clean) return;
  float tooNarrow = 0;
  float enough = Extent({}).x + SLACK;
  while (enough - tooNarrow > 0.1f) {
    const float limit = (tooNarrow + enough) / 2;
    BreakLines(limit);
    (mLines.size() > count || WorstBreak() != Break::Clean ? tooNarrow : enough) = limit;
  }
  BreakLines(enough);
}

Break TextLayout::WorstBreak() const {
  return mLines.empty() ? Break::Clean : std::ranges::max(mLines, {}, &Line::ending).ending;
}

Vec2 TextLayout::Extent(const TextStyle& style) const {
  if (mLines.empty()) return {};
  return {std::ranges::max(mLines, {}, &Line::width).width, mLines.size() * style.lineSpacing};
}

void TextLayout::Fit(const TextStyle& style, Vec2 room) {
  const auto fits = [&] {
    const Vec2 needed = (Extent(style) - SLACK) * mSize;
    const bool isTooTall = style.wraps && mLines.size() > 1 && room.y > 0 && needed.y > room.y;
    return needed.x <= room.x && !isTooTall && WorstBreak() != Break::Prohibited;
  };
  const bool mayShrink = style.shrinksToFit && room.x > 0;
  for (mSize = style.size;; mSize *= FIT_STEP) {
    BreakLines(LineLimit(style, room.x, mSize));
    if (!mayShrink || fits() || mSize < style.size * SMALLEST_FIT) return;
  }
}

void TextLayout::Arrange(const TextStyle& style, const Rect& rect) {
  mPlaced.clear();
  if (style.size <= 0) return;
  Fit(style, rect.Size());
  if (style.wraps && style.align == Align::Center) EvenOutLines();

  const Vec2 extent = Extent(style);
  const float curvature = extent.x > 0 ? Radians(style.arch) / extent.x : 0;

  // The ends of an arch hang down, so it is lifted by half of that to stay in the middle.
  const float lift = curvature * extent.x * extent.x / 16;
  float y = (extent.y - style.lineSpacing - mCapHeight) / 2 + lift;
  for (const Line& line : mLines) {
    const Vec2 center = AlignedCenter(style, rect, Vec2{line.width, extent.y} * mSize);
    PlaceLine(line, center + Vec2{0, y * mSize}, curvature);
    y -= style.lineSpacing;
  }
}

// `center` is the middle of the baseline, and `curvature` its turn in radians for each em.
void TextLayout::PlaceLine(const Line& line, Vec2 center, float curvature) {
  const Affine toNode = Affine::From(center, 0, {mSize, mSize});
  float pen = -line.width / 2;
  for (const Font::Glyph& glyph : std::span(mGlyphs).subspan(line.begin, line.end - line.begin)) {
    if (glyph.id == 0) continue;
    const Vec2 half{glyph.advance / 2, 0};
    Affine onLine{.origin = {pen + half.x, 0}};
    if (curvature != 0) {
      const float angle = onLine.origin.x * curvature;
      const Vec2 up{std::sin(angle), std::cos(angle)};
      onLine = {{up.y, -up.x}, up, (up - Vec2{0, 1}) / curvature};
    }
    const Affine place = toNode * onLine * Affine{.origin = glyph.offset - half};
    mPlaced.push_back({glyph.id, place, glyph.advance, mText.markup[glyph.cluster]});
    pen += glyph.advance;
  }
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
  for (const PlacedGlyph& glyph : mPlaced) {
    const Rect cell = Rect::Around({glyph.advance / 2, mCapHeight / 2}, {glyph.advance, 1.25f});
    if (glyph.markup.link >= 0 && cell.Contains(glyph.place.Inverse().Point(point))) {
      return mText.links[glyph.markup.link];
    }
  }
  return std::nullopt;
}

}  // namespace engine
