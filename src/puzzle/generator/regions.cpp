/*
 * Splits the free cells into regions joined through their sides and finds where a shape fits
 * within a region's bounding box. FindRegions starts each region at the first free cell left, and
 * removes it before looking for the next.
 */
#include "puzzle/generator/regions.h"

#include <algorithm>

#include "puzzle/generator/placement.h"

namespace Game::Scripts::Game::Core {
namespace {

Region RegionAround(Vec2i start, GridMatrix freeCells) {
  Region region{.min = start, .max = start};
  GridMatrix reached = GridMatrix::Block(start.x, start.y, 1, 1);
  // Grows by one step at a time until a step adds nothing; start has to be a free cell.
  while (reached != region.cells) {
    region.cells = reached;
    reached = reached.Grown() & freeCells;
  }
  for (const Vec2i cell : region.cells) {
    ++region.size;
    region.min.x = std::min(region.min.x, cell.x);
    // Cells come row by row, so the last one holds the lowest row, and start already holds the top
    // one.
    region.max = {std::max(region.max.x, cell.x), cell.y};
  }
  return region;
}

}  // namespace

GridMatrix Region::FittingPositionsOf(const CatalogueShape& shape, GridMatrix matrix) const {
  // The room to slide: a box 4 wide and a shape 3 wide leave 1, hence two columns of positions.
  const Vec2i slack = max - min + 1 - Vec2i(shape.width, shape.height);
  if (slack.x < 0 || slack.y < 0) return {};
  return FittingPositions(matrix, shape) &
         GridMatrix::Block(min.x, min.y, slack.x + 1, slack.y + 1);
}

std::vector<Region> FindRegions(GridMatrix freeCells) {
  std::vector<Region> regions;
  while (!freeCells.IsEmpty()) {
    regions.push_back(RegionAround(freeCells.First(), freeCells));
    freeCells -= regions.back().cells;
  }
  return regions;
}

}  // namespace Game::Scripts::Game::Core
