#pragma once

#include <array>

#include "puzzle/generator/shape_catalogue.h"

namespace Game::Scripts::Game::Core {

// The lines that a placement completes.
struct Clearance {
  int count = 0;
  GridMatrix cells;
};

// Every position at which the shape lands on free cells only.
GridMatrix FittingPositions(GridMatrix matrix, const CatalogueShape& shape);

// The full rows and columns through the piece, and every full box, once the piece is on the board.
Clearance LinesCompletedBy(GridMatrix matrix, GridMatrix piece);

// What each line of one board still lacks, smallest gap first. A shape can complete only the lines
// whose gap is no larger than itself, which spares a search most lines and most positions.
class LineGaps {
 public:
  explicit LineGaps(GridMatrix matrix);

  // Those of the shape's fitting positions that complete a line.
  GridMatrix ClearingPositions(const CatalogueShape& shape, GridMatrix fitting) const;

  // As LinesCompletedBy, for a position at which the shape fits.
  Clearance ClearanceAt(const CatalogueShape& shape, Vec2i position) const;

 private:
  struct Gap {
    GridMatrix line;
    GridMatrix missing;
    int size = 0;
    std::array<std::uint8_t, GridMatrix::SIDE> indexes{};
  };

  std::array<Gap, 3 * GridMatrix::SIDE> mGaps;
  int mCount = 0;
};

}  // namespace Game::Scripts::Game::Core
