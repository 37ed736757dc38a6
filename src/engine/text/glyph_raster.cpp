/*
 * Turns one glyph of a font into a white picture of its coverage, optionally widened by a stroke
 * and smeared downwards into an extrusion. Rasterise takes a copy of the outline from FreeType and
 * changes it in 64ths of a pixel; from Fill on the work is in whole pixels, and ToPicture gives
 * the bounds in em. The stroke has to precede the filling because it alters the outline, and the
 * smear follows because it works on rows of values.
 */
#include "engine/text/glyph_raster.h"

#include <span>
#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/text/font.h"

namespace engine {
namespace {

// FreeType's outlines are in 64ths of a pixel.
constexpr int SUBPIXELS = 64;
constexpr int BORDER = 1;

// How much of each pixel a glyph covers, row by row from the top.
struct Coverage {
  Vec2i corner{};  // The lower left one, in pixels from the pen.
  Vec2i size{};
  std::vector<std::uint8_t> values;
};

// Whether a contour is a hole that a pen of that radius fills. Twice the area over the perimeter is
// never less than the radius of the largest circle inside.
bool IsFilledByPen(std::span<const FT_Vector> contour, FT_Orientation filled, float radius) {
  // The sum is positive for a counterclockwise contour, which is a hole in a TrueType outline but
  // filled in a PostScript one. Off-curve points count as corners.
  float doubleArea = 0, perimeter = 0;
  Vec2 from(contour.back().x, contour.back().y);
  for (const FT_Vector& point : contour) {
    const Vec2 to(point.x, point.y);
    doubleArea += from.x * to.y - to.x * from.y;
    perimeter += Length(to - from);
    from = to;
  }
  const bool isHole = (doubleArea > 0) == (filled == FT_ORIENTATION_TRUETYPE);
  // A square hole 128 units wide has a doubled area of 32768 and a perimeter of 512, so a pen of
  // radius 64, one pixel, just fills it.
  return isHole && std::abs(doubleArea) <= radius * perimeter;
}

// The stroker would turn such holes inside out and leave specks in the outline.
void DropFilledHoles(FT_Outline& outline, float radius) {
  // This needs the whole outline, so it comes before the counts are zeroed.
  const FT_Orientation filled = FT_Outline_Get_Orientation(&outline);
  int first = 0;
  outline.n_points = 0;
  // Compacts in place, as the write position never passes the read one. If contours end at points
  // 3, 7 and 11 and the second goes, points 8 to 11 move to 4 to 7 and the ends become 3 and 7.
  for (const int last : std::span(outline.contours, std::exchange(outline.n_contours, 0))) {
    const int begin = std::exchange(first, last + 1);
    if (IsFilledByPen({outline.points + begin, outline.points + last + 1}, filled, radius))
      continue;
    for (int point = begin; point <= last; ++point, ++outline.n_points) {
      outline.points[outline.n_points] = outline.points[point];
      outline.tags[outline.n_points] = outline.tags[point];
    }
    outline.contours[outline.n_contours++] = outline.n_points - 1;
  }
}

FT_Outline& OutlineOf(FT_Glyph glyph) { return reinterpret_cast<FT_OutlineGlyph>(glyph)->outline; }

void Widen(FT_Glyph& glyph, float radius) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, std::lround(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                 0);
  // On success this frees the old glyph and stores the widened one in the pointer, hence the
  // reference.
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

Coverage Fill(FT_Glyph glyph, int roomBelow) {
  FT_BBox box;
  FT_Glyph_Get_CBox(glyph, FT_GLYPH_BBOX_PIXELS, &box);
  // A box from (2, -3) to (10, 8) with 4 rows of room gives the corner (1, -8) and the size (10,
  // 17).
  Coverage coverage{.corner = Vec2i(box.xMin, box.yMin - roomBelow) - BORDER};
  coverage.size = Vec2i(box.xMax, box.yMax) + BORDER - coverage.corner;
  coverage.values.resize(static_cast<std::size_t>(coverage.size.x) * coverage.size.y);

  const FT_Bitmap target{.rows = static_cast<unsigned>(coverage.size.y),
                         .width = static_cast<unsigned>(coverage.size.x),
                         .pitch = coverage.size.x,
                         .buffer = coverage.values.data(),
                         .num_grays = 256,
                         .pixel_mode = FT_PIXEL_MODE_GRAY};
  // FreeType draws from the bitmap's lower left, so the corner has to move to the origin.
  const Vec2i shift = -coverage.corner * SUBPIXELS;
  FT_Outline_Translate(&OutlineOf(glyph), shift.x, shift.y);
  FT_Outline_Get_Bitmap(glyph->library, &OutlineOf(glyph), &target);
  return coverage;
}

// Each pass doubles the length of the smear.
void SmearDown(Coverage& coverage, int rows) {
  std::uint8_t* const values = coverage.values.data();
  for (int done = 0; done < rows;) {
    // Five rows take steps of 1, 2 and 2. A step beyond done + 1 would leave gaps.
    const int step = std::min(done + 1, rows - done);
    const int above = step * coverage.size.x;
    // From the bottom up, so that each source still holds its value from the previous pass.
    for (auto index = std::ssize(coverage.values) - 1; index >= above; --index) {
      values[index] = std::max(values[index], values[index - above]);
    }
    done += step;
  }
}

GlyphPicture ToPicture(const Coverage& coverage, float pixelsPerEm) {
  GlyphPicture picture{
      Bitmap(coverage.size),
      {Vec2(coverage.corner) / pixelsPerEm, Vec2(coverage.corner + coverage.size) / pixelsPerEm}};
  Pixel* pixel = picture.bitmap.pixels.data();
  for (const std::uint8_t value : coverage.values) *pixel++ = {value, value, value, value};
  return picture;
}

}  // namespace

GlyphPicture Rasterise(const Font& font, const GlyphShape& shape) {
  FT_Face face = &font.Face();
  FT_Glyph glyph = nullptr;
  // FT_Get_Glyph comes last, so that returning early leaves nothing to free.
  if (FT_Set_Pixel_Sizes(face, 0, shape.pixelsPerEm) != 0 ||
      FT_Load_Glyph(face, shape.id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      face->glyph->outline.n_points == 0 || FT_Get_Glyph(face->glyph, &glyph) != 0) {
    return {};
  }
  const float pixelsPerEm = shape.pixelsPerEm;
  if (shape.stroke > 0) {
    const float emToRadius = pixelsPerEm * SUBPIXELS / 2;
    // The extrusion counts too, since the smear closes what the stroke leaves of a hole.
    DropFilledHoles(OutlineOf(glyph), (shape.stroke + shape.extrusion) * emToRadius);
    Widen(glyph, shape.stroke * emToRadius);
  }
  // Fill and SmearDown must get the same count, or the smear would be cut off.
  const int smear = static_cast<int>(std::lround(shape.extrusion * pixelsPerEm));
  Coverage coverage = Fill(glyph, smear);
  FT_Done_Glyph(glyph);
  SmearDown(coverage, smear);
  return ToPicture(coverage, pixelsPerEm);
}

}  // namespace engine
