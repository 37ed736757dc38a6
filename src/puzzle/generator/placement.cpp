/*
 * Finds where a shape fits and which lines it completes, working on whole sets of positions
 * through shifts and intersections. FittingPositions gives the free spots, and a LineGaps built
 * once for a board narrows them to the clearing ones and tells what each clears. LinesCompletedBy
 * answers the same for one piece without that preparation. A LineGaps describes only the board it
 * was built from, so a changed board needs a new one.
 */
#include "puzzle/generator/placement.h"

#include <algorithm>

namespace Game::Scripts::Game::Core {
namespace {

struct Line {
  GridMatrix cells;
  bool isBox = false;
};

// A row, a column and a box for each index, each with as many cells as the others.
static_assert(ConstDefine::SQUARE_NUM == GridMatrix::SIDE &&
              ConstDefine::BOX_SIDE * ConstDefine::BOX_SIDE == GridMatrix::SIDE);
constexpr auto LINES = [] {
  std::array<Line, 3 * GridMatrix::SIDE> lines;
  for (int i = 0; i < GridMatrix::SIDE; ++i) {
    lines[3 * i] = {GridMatrix::Rows(i)};
    lines[3 * i + 1] = {GridMatrix::Columns(i)};
    lines[3 * i + 2] = {squareClearList[i], true};
  }
  return lines;
}();

// For each board cell, the positions at which a shape lies on it.
using Coverage = std::array<GridMatrix, GridMatrix::CELLS>;

// The first call builds the table for every shape, and later calls only index it. For a shape of
// two cells side by side, the cell at x 4 in the top row lists the positions x 3 and x 4 of that
// row.
const Coverage& CoverageOf(const CatalogueShape& shape) {
  static const auto coverages = [] {
    std::array<Coverage, SHAPE_COUNT> all;
    for (const CatalogueShape& each : shapeList) {
      for (const Vec2i position : each.positions) {
        for (const Vec2i cell : each.At(position)) {
          all[each.index][GridMatrix::IndexOf(cell.y, cell.x)].Set(position.y, position.x);
        }
      }
    }
    return all;
  }();
  return coverages[shape.index];
}

}  // namespace

GridMatrix FittingPositions(GridMatrix matrix, const CatalogueShape& shape) {
  GridMatrix blocked;
  for (const Vec2i offset : shape.Offsets()) {
    // An occupied cell blocks the position that lies one offset before it. Offsets count dy from
    // the bottom, so it is turned into rows from the top first. A shift that wraps past the side
    // lands outside shape.positions and has no effect.
    blocked |= matrix.MovedBack({offset.x, shape.height - 1 - offset.y});
  }
  return shape.positions - blocked;
}

Clearance LinesCompletedBy(GridMatrix matrix, GridMatrix piece) {
  const GridMatrix after = matrix | piece;
  Clearance clearance;
  for (const Line& line : LINES) {
    if (!after.Contains(line.cells) || !(line.isBox || piece.Overlaps(line.cells))) continue;
    // A piece that completes a row and a box at once counts 2, though the cells they share enter
    // the set once.
    ++clearance.count;
    clearance.cells |= line.cells;
  }
  return clearance;
}

LineGaps::LineGaps(GridMatrix matrix) {
  for (const Line& line : LINES) {
    // No piece fits into a row or a column that is full already, but a full box always counts.
    if (matrix.Contains(line.cells) && !line.isBox) continue;
    Gap& gap = mGaps[mCount++];
    gap.line = line.cells;
    gap.missing = line.cells - matrix;
    for (const Vec2i cell : gap.missing) {
      gap.indexes[gap.size++] = static_cast<std::uint8_t>(GridMatrix::IndexOf(cell.y, cell.x));
    }
  }
  // Only the first mCount entries are sorted and read, because an unused one has size 0 and would
  // pass for a full box. The ascending order is what lets both searches below stop at the first
  // gap that is too large.
  std::ranges::sort(std::span(mGaps).first(mCount), {}, &Gap::size);
}

GridMatrix LineGaps::ClearingPositions(const CatalogueShape& shape, GridMatrix fitting) const {
  const Coverage& coverage = CoverageOf(shape);
  GridMatrix clearing;
  for (const Gap& gap : std::span(mGaps).first(mCount)) {
    if (gap.size > shape.cellCount) break;
    GridMatrix closing = fitting;
    // Keeps the positions that cover every missing cell. A full box misses none, so all fitting
    // positions remain.
    for (int i = 0; i < gap.size; ++i) closing &= coverage[gap.indexes[i]];
    clearing |= closing;
  }
  return clearing;
}

Clearance LineGaps::ClearanceAt(const CatalogueShape& shape, Vec2i position) const {
  const GridMatrix piece = shape.At(position);
  Clearance clearance;
  for (const Gap& gap : std::span(mGaps).first(mCount)) {
    if (gap.size > shape.cellCount) break;
    if (!piece.Contains(gap.missing)) continue;
    ++clearance.count;
    clearance.cells |= gap.line;
  }
  return clearance;
}

}  // namespace Game::Scripts::Game::Core
