#pragma once

#include <vector>

#include "puzzle/generator/shape_catalogue.h"

namespace Game::Scripts::Game::Core {

// Free cells that are joined through their sides, and the box around them.
struct Region {
  GridMatrix cells;
  int size = 0;
  Vec2i min{}, max{};

  // The positions inside the bounding box at which the shape fits the board.
  GridMatrix FittingPositionsOf(const CatalogueShape& shape, GridMatrix matrix) const;
};

// In the scan order of their first cells.
std::vector<Region> FindRegions(GridMatrix freeCells);

}  // namespace Game::Scripts::Game::Core
