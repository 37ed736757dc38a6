/*
 * Works out how many screens' worth of area a draw list paints. Each part is cut to the screen and
 * takes the one cover that hides most there; each triangle is then cut to what its batch shows of
 * the part and its area summed, less what that cover hides of earlier batches. Other covers are
 * ignored, so the result may count area that they hide.
 */
#include "engine/render/draw_list.h"

#include <array>
#include <cmath>
#include <span>

#include "engine/render/opacity.h"

namespace engine {
namespace {

// A triangle cut to a rectangle: at most its three corners and one more for each side.
struct Polygon {
  std::array<Vec2, 7> corners;
  std::size_t count = 0;

  Vec2 operator[](std::size_t i) const { return corners[i % count]; }
  void Add(Vec2 corner) { corners[count++] = corner; }
};

// Keeps the part of a convex polygon on the inner side of one edge of the rectangle.
Polygon CutAt(const Polygon& polygon, int axis, float edge, bool keepsBelow) {
  // A point on the edge is inside when keeping below and outside when keeping above. In the second
  // case the cut adds a corner at that same place, so no area is lost.
  const auto inside = [&](Vec2 point) { return keepsBelow == (point[axis] <= edge); };
  Polygon kept;
  for (std::size_t i = 0; i < polygon.count; ++i) {
    const Vec2 from = polygon[i], to = polygon[i + 1];
    if (inside(from)) kept.Add(from);
    if (inside(from) != inside(to)) {
      // One end is inside and the other not, so they differ on this axis and the divisor is not
      // zero. From 2 to 6 with the edge at 3, the fraction is 0.25.
      kept.Add(from + (to - from) * ((edge - from[axis]) / (to[axis] - from[axis])));
    }
  }
  return kept;
}

double AreaWithin(std::span<const DrawVertex> triangle, const Rect& rect) {
  Polygon polygon;
  for (const DrawVertex& corner : triangle) polygon.Add(corner.position);
  for (int axis = 0; axis < 2; ++axis) {
    polygon = CutAt(polygon, axis, rect.min[axis], false);
    polygon = CutAt(polygon, axis, rect.max[axis], true);
  }
  // Shoelace sum: its sign follows the winding, so the absolute value is taken. A polygon cut away
  // entirely gives 0.
  double twice = 0;
  for (std::size_t i = 0; i < polygon.count; ++i) {
    const Vec2 from = polygon[i], to = polygon[i + 1];
    twice += double(from.x) * to.y - double(to.x) * from.y;
  }
  return std::abs(twice) / 2;
}

// A sprite's cover is sure only as far as the surface's filtering allows.
Rect SureRect(const DrawList& list, const DrawCover& cover, const DrawSurface& surface) {
  const std::shared_ptr<const Texture>& texture = list.batches.at(cover.batch).texture;
  const bool isReduced = texture && surface.isReduced && surface.isReduced(*texture);
  return SurelyOpaque(cover.rect, cover.texelsPerUnit, surface.pixelsPerUnit, isReduced);
}

double AreaIn(const DrawList& list, const Rect& part, const DrawSurface& surface) {
  const std::optional<DrawCover> cover = CoverThatHidesMost(list, part, surface);
  double area = 0;
  for (std::uint32_t index = 0; index < list.batches.size(); ++index) {
    const DrawBatch& batch = list.batches[index];
    const Rect shown = batch.clip ? batch.clip->Intersection(part) : part;
    if (shown.IsEmpty()) continue;
    const Rect hidden = cover ? shown.Intersection(cover->rect) : Rect{};
    // Only batches before the cover lose area: a 100 by 100 quad under a 60 by 100 cover counts
    // 4000, not 10000.
    const bool isHidden = cover && index < cover->batch && !hidden.IsEmpty();
    const auto vertices = std::span(list.vertices).subspan(batch.firstVertex, batch.vertexCount);
    for (std::size_t i = 0; i + 3 <= vertices.size(); i += 3) {
      area += AreaWithin(vertices.subspan(i, 3), shown);
      if (isHidden) area -= AreaWithin(vertices.subspan(i, 3), hidden);
    }
  }
  return area;
}

}  // namespace

std::optional<DrawCover> CoverThatHidesMost(const DrawList& list, const Rect& part,
                                            const DrawSurface& surface) {
  std::optional<DrawCover> best;
  float mostHidden = 0;
  for (const DrawCover& cover : list.covers) {
    const Rect sure = SureRect(list, cover, surface);
    const Rect hidden = sure.Intersection(part);
    if (hidden.IsEmpty()) continue;
    // Weighs area by the number of batches beneath: 200 by 100 in batch 3 scores 60000 and beats
    // 300 by 100 in batch 1, at 30000. A cover in batch 0 scores 0 and is never chosen.
    const float area = hidden.Size().x * hidden.Size().y * float(cover.batch);
    if (area <= mostHidden) continue;
    mostHidden = area;
    best = DrawCover{sure, cover.batch, cover.texelsPerUnit};
  }
  return best;
}

double Covers(const DrawList& list, Vec2 screenSize, const DrawSurface& surface) {
  const Rect screen{{}, screenSize};
  return Covers(list, screenSize, std::span(&screen, 1), surface);
}

double Covers(const DrawList& list, Vec2 screenSize, std::span<const Rect> parts,
              const DrawSurface& surface) {
  const Rect screen{{}, screenSize};
  double area = 0;
  for (const Rect& part : parts) area += AreaIn(list, part.Intersection(screen), surface);
  return area / (double(screenSize.x) * screenSize.y);
}

}  // namespace engine
