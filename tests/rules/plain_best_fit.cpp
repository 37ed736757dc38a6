/*
 * Works out by brute force which shapes best fill the gaps of a board. It floods the empty cells
 * into holes and first looks for a shape that fills a small hole exactly; one such match ends the
 * search. Otherwise it slides bands of four down to one lines over the board, rows before columns,
 * walls off everything outside the band, and records the shapes that fit the small holes left
 * inside. Ties and random draws depend on that order, so the loops must not be rearranged.
 */
#include <algorithm>
#include <optional>

#include "foundation/random_picks.h"
#include "rules/plain_rules.h"

namespace kelvadra::plain {
namespace {

struct Hole {
  std::vector<Vec2i> cells;
  Vec2i min{}, max{};
};

// Breadth-first flood in which the cell list is also the queue. It marks cells in the caller's
// matrix, so a later scan does not find the same hole again.
Hole FloodFrom(Matrix& matrix, Vec2i start) {
  Hole hole{{start}, start, start};
  matrix[start.y][start.x] = 1;
  for (std::size_t i = 0; i < hole.cells.size(); ++i) {
    for (const Vec2i step : {Vec2i{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
      const int x = hole.cells[i].x + step.x, y = hole.cells[i].y + step.y;
      // The bounds are tested before the exchange, which reads the old value and fills the cell in
      // one go, so no cell is queued twice.
      if (x < 0 || x >= SIDE || y < 0 || y >= SIDE || std::exchange(matrix[y][x], 1) == 1) continue;
      hole.cells.emplace_back(x, y);
      hole.min = {std::min(hole.min.x, x), std::min(hole.min.y, y)};
      hole.max = {std::max(hole.max.x, x), std::max(hole.max.y, y)};
    }
  }
  return hole;
}

std::vector<Hole> SmallHoles(Matrix matrix) {
  std::vector<Hole> holes;
  for (int i = 0; i < SIDE * SIDE; ++i) {
    if (matrix[i / SIDE][i % SIDE] == 0) holes.push_back(FloodFrom(matrix, {i % SIDE, i / SIDE}));
  }
  // Large holes are dropped only after they have been flooded whole; stopping a flood at 6 cells
  // would leave remnants that look like small holes.
  std::erase_if(holes, [](const Hole& hole) { return hole.cells.size() > 6; });
  return holes;
}

// Tries the places where the shape's box stays inside the hole's box. For a hole from x 2 to 4 and
// a width of 2, x runs from 2 to 3. The shape need not fill the hole, and a shape larger than the
// box gives nullopt.
std::optional<Vec2i> FirstFit(const Matrix& matrix, const CatalogueShape& shape, const Hole& hole) {
  const auto isTaken = [&](Vec2i cell) { return matrix[cell.y][cell.x] == 1; };
  for (int y = hole.min.y; y <= hole.max.y + 1 - shape.height; ++y) {
    for (int x = hole.min.x; x <= hole.max.x + 1 - shape.width; ++x) {
      if (std::ranges::none_of(CellsOf(shape, {x, y}), isTaken)) return Vec2i{x, y};
    }
  }
  return std::nullopt;
}

struct Band {
  bool rows;
  int start, thickness;

  // The filled cells of a block, given by its lines and its cross-lines.
  int Filled(const Matrix& matrix, int line, int lines, int cross = 0, int crosses = SIDE) const {
    int count = 0;
    // Lines are clipped to the board, so a block may start at -1; cross-lines are not, and callers
    // must keep them in range.
    for (int i = std::max(line, 0); i < std::min(line + lines, SIDE); ++i) {
      for (int j = cross; j < cross + crosses; ++j) count += rows ? matrix[i][j] : matrix[j][i];
    }
    return count;
  }

  bool Qualifies(const Matrix& matrix) const {
    const int filled = Filled(matrix, start, thickness);
    // A single line needs 3 filled cells of 9, since 2 / 9 is below 0.3, and both neighbouring
    // lines must be empty, or the three-line count would exceed its own.
    if (thickness == 1)
      return filled / double(SIDE) >= 0.3 && Filled(matrix, start - 1, 3) == filled;
    for (int i = 0; i < thickness; ++i) {
      if (Filled(matrix, start + i, 1) == 0) return false;
    }
    const double share = filled / double(SIDE * thickness);
    return share >= 0.25 && share < 1;
  }

  // Finds runs of cross-lines that are wholly free within the band and closes them, so that the
  // remaining gaps become small holes. Bands thinner than 3 block nothing.
  std::array<bool, SIDE> BlockedCrossLines(const Matrix& matrix) const {
    const auto freeAt = [&](int j) {
      return j < 0 || j >= SIDE ? 0 : thickness - Filled(matrix, start, thickness, j, 1);
    };
    std::array<bool, SIDE> blocked{};
    for (int j = 0; j < SIDE && thickness >= 3; ++j) {
      // Only the first cross-line of a run gets past this test, so each run is handled once.
      if (freeAt(j) != thickness || freeAt(j - 1) == thickness) continue;
      int first = j, last = j;
      while (freeAt(last + 1) == thickness) ++last;
      const int before = freeAt(first - 1), after = freeAt(last + 1);
      // Left open are a run of one and, in a band of 3, a run of two between full neighbours,
      // which is a closed hole of 3 * 2 = 6 cells.
      if (last == first || (thickness == 3 && last == first + 1 && before + after == 0)) continue;
      if (thickness == 3 && before == 1 && after == 1) {
        // Where both neighbours have one free cell, an even draw decides which end stays open to
        // join its neighbour. This is the only random draw here.
        CommonUtils::GetRandom(0, 100) < 50 ? ++first : --last;
      } else if (thickness == 3) {
        first += before == 1;
        last -= after == 1;
      }
      std::fill(blocked.begin() + first, blocked.begin() + last + 1, true);
    }
    return blocked;
  }

  // The board with everything filled in that is outside the band or blocked.
  Matrix Grid(Matrix matrix) const {
    const std::array<bool, SIDE> blocked = BlockedCrossLines(matrix);
    for (int i = 0; i < SIDE; ++i) {
      for (int j = 0; j < SIDE; ++j) {
        if (i < start || i >= start + thickness || blocked[j])
          matrix[rows ? i : j][rows ? j : i] = 1;
      }
    }
    return matrix;
  }

  int FullLines(Matrix matrix, const std::vector<Vec2i>& piece) const {
    for (const Vec2i cell : piece) matrix[cell.y][cell.x] = 1;
    int count = 0;
    for (int i = start; i < start + thickness; ++i) {
      count += Filled(matrix, i, 1) == SIDE;
      if (i % BOX != 0 || i + BOX > start + thickness) continue;
      for (int j = 0; j < SIDE; j += BOX) count += Filled(matrix, i, BOX, j, BOX) == BOX * BOX;
    }
    return count;
  }
};

void AddBandFits(const Matrix& matrix, const Band& band, StatusList& list) {
  for (const Hole& hole : SmallHoles(band.Grid(matrix))) {
    for (const CatalogueShape& shape : shapeList) {
      if (shapePowerFor304[shape.index] < 1 || shape.cellCount != std::ssize(hole.cells)) continue;
      // The fit is tested on the real board, not on the walled one, which serves only to find the
      // holes.
      const std::optional<Vec2i> position = FirstFit(matrix, shape, hole);
      if (!position) continue;
      const int lines = band.FullLines(matrix, CellsOf(shape, *position));
      const bool isBlock = shape.Type() == 14 || shape.Type() == 44 || shape.Type() == 45;
      if (lines == 0 && (band.thickness == 1 || isBlock)) continue;
      ShapeStatus& status = list[shape.index];
      // CanClear goes true with the first fit, even at 0 lines. Later fits must clear strictly
      // more, so the earlier band wins a tie.
      if (!status.CanClear || lines > status.MaxClearCount) {
        status = {true, true, lines, false, false, *position, 1, true};
      }
    }
  }
}

}  // namespace

bool PlugsSmallHole(const Matrix& matrix, const CatalogueShape& shape) {
  return std::ranges::any_of(SmallHoles(matrix), [&](const Hole& hole) {
    return FirstFit(matrix, shape, hole).has_value();
  });
}

StatusList BestFitStatus(const Matrix& matrix) {
  StatusList list;
  const std::vector<Hole> holes = SmallHoles(matrix);
  for (int size = 6; size >= 2; --size) {
    for (const Hole& hole : holes) {
      for (const CatalogueShape& shape : shapeList) {
        if (shape.cellCount != size || std::ssize(hole.cells) != size) continue;
        // The flood and the shape list their cells in different orders, so they are compared as
        // sets. CanClearBoard in the entry then marks an exact fill.
        if (!std::ranges::is_permutation(CellsOf(shape, hole.min), hole.cells)) continue;
        list[shape.index] = {true, true, 0, true, true, hole.min, 1, true};
        return list;
      }
    }
  }
  for (int thickness = 4; thickness >= 1; --thickness) {
    for (const bool rows : {true, false}) {
      for (Band band{rows, 0, thickness}; band.start <= SIDE - thickness; ++band.start) {
        if (band.Qualifies(matrix)) AddBandFits(matrix, band, list);
      }
    }
  }
  return list;
}

}  // namespace kelvadra::plain
