/*
 * Looks for partly filled bands of rows or columns and for pieces that exactly fill the holes in
 * them. The Find methods return the starting lines of promising bands, and
 * Cal304ShapeStatusPartMatrix then examines one band at a time. It splits the band's free cells
 * into regions, matches each with catalogue shapes of the same size, and counts the lines each
 * placement would complete. Rows and columns share this code through Band, which swaps the axes.
 */
#include <algorithm>

#include "foundation/random_picks.h"
#include "puzzle/generator/block_generator.h"
#include "puzzle/generator/regions.h"

namespace Game::Scripts::Game::Core {
namespace {

constexpr int SIDE = GridMatrix::SIDE;

// Neighbouring rows or columns. Its cross-lines run the other way and end at its edges.
struct Band {
  bool isRows;
  int start;
  int thickness;

  GridMatrix Cells() const { return CrossLines(0, SIDE); }
  GridMatrix Line(int i) const { return Band{isRows, start + i, 1}.Cells(); }
  GridMatrix CrossLines(int first, int count) const {
    return isRows ? GridMatrix::Block(first, start, count, thickness)
                  : GridMatrix::Block(start, first, thickness, count);
  }
  int FreeCellsAcross(GridMatrix matrix, int i) const {
    // Off-board lines count as having no free cells, just like full ones, so runs stop at the
    // board's edge.
    return i < 0 || i >= SIDE ? 0 : (CrossLines(i, 1) - matrix).Count();
  }
};

std::vector<int> FindThickBands(GridMatrix matrix, bool isRows, int thickness) {
  std::vector<int> starts;
  for (int start = 0; start + thickness <= SIDE; ++start) {
    const Band band{isRows, start, thickness};
    const int filled = (band.Cells() & matrix).Count();
    // At least a quarter filled but not full: on a side of 9, two lines need 5 to 17 of their 18
    // cells. The loop below also wants a filled cell in every line, so an empty one can't ride
    // along with a busy neighbour.
    bool qualifies = 4 * filled >= SIDE * thickness && filled < SIDE * thickness;
    for (int i = 0; qualifies && i < thickness; ++i) qualifies = matrix.Overlaps(band.Line(i));
    if (qualifies) starts.push_back(start);
  }
  return starts;
}

std::vector<int> FindLoneLines(GridMatrix matrix, bool isRows) {
  std::vector<int> starts;
  for (int start = 0; start < SIDE; ++start) {
    const GridMatrix line = Band{isRows, start, 1}.Cells();
    // The cells that Grown adds around the line must all be empty, which is what makes it a lone
    // line.
    if ((line & matrix).Count() >= 3 && !matrix.Overlaps(line.Grown() - line)) {
      starts.push_back(start);
    }
  }
  return starts;
}

// What to block of a run of empty cross-lines. In a band of three, the end beside a one-cell notch
// stays open, so that the notch and that cross-line form a hole.
GridMatrix BlockedPartOfRun(GridMatrix matrix, const Band& band, int first, int width) {
  if (width < 2) return {};
  if (band.thickness == 3) {
    const int before = band.FreeCellsAcross(matrix, first - 1);
    const int after = band.FreeCellsAcross(matrix, first + width);
    // Closed in on both sides, two cross-lines of three form a six-cell hole, the largest size a
    // region may have, so they stay open.
    if (width == 2 && before == 0 && after == 0) return {};
    if (before == 1 || after == 1) {
      // With a notch at each end, chance picks the side, so the same board can give different
      // results. For a run at 4 to 6 with a notch before it, 5 and 6 are blocked, leaving a hole
      // of 3 + 1 cells.
      const bool firstStaysOpen =
          before == 1 && (after != 1 || CommonUtils::GetRandom(0, 100) < 50);
      return band.CrossLines(firstStaysOpen ? first + 1 : first, width - 1);
    }
  }
  return band.CrossLines(first, width);
}

// Wide open stretches would join the narrow holes of a thick band into one large region.
GridMatrix OpenStretches(GridMatrix matrix, const Band& band) {
  GridMatrix blocked;
  if (band.thickness < 3) return blocked;
  // A run ends at the first cross-line that isn't fully open, and the increment skips that line.
  // With 2 to 4 open, the run has width 3 and the search resumes at 6.
  for (int first = 0, end = 0; first < SIDE; first = ++end) {
    while (band.FreeCellsAcross(matrix, end) == band.thickness) ++end;
    blocked |= BlockedPartOfRun(matrix, band, first, end - first);
  }
  return blocked;
}

int FullLinesInside(const Band& band, GridMatrix matrix) {
  int count = 0;
  for (int i = 0; i < band.thickness; ++i) count += matrix.Contains(band.Line(i));
  for (const int box :
       BlockGenerator::GetNeedCheckSquareList(band.isRows, band.start, band.thickness)) {
    count += matrix.Contains(squareClearList[box]);
  }
  return count;
}

}  // namespace

std::vector<int> BlockGenerator::Find304Row(GridMatrix matrix, int rowCount) {
  return FindThickBands(matrix, true, rowCount);
}

std::vector<int> BlockGenerator::Find304Column(GridMatrix matrix, int columnCount) {
  return FindThickBands(matrix, false, columnCount);
}

std::vector<int> BlockGenerator::Find304Row1(GridMatrix matrix) {
  return FindLoneLines(matrix, true);
}

std::vector<int> BlockGenerator::Find304Column1(GridMatrix matrix) {
  return FindLoneLines(matrix, false);
}

std::vector<int> BlockGenerator::GetNeedCheckSquareList(bool rowOrColumn, int startIndex,
                                                        int widthOrHeight) {
  const GridMatrix band = Band{rowOrColumn, startIndex, widthOrHeight}.Cells();
  std::vector<int> boxes;
  for (int box = 0; box < std::ssize(squareClearList); ++box) {
    // The whole box must lie in the band: with boxes of 3 on a side of 9, rows 3 to 5 hold three
    // boxes and rows 2 to 4 none.
    if (band.Contains(squareClearList[box])) boxes.push_back(box);
  }
  return boxes;
}

std::vector<PutInShape304ResultClass> BlockGenerator::Cal304ShapeStatusPartMatrix(
    GridMatrix matrix, bool rowOrColumn, int startIndex, int widthOrHeight) {
  const Band band{rowOrColumn, startIndex, widthOrHeight};
  std::vector<PutInShape304ResultClass> results;
  for (const Region& region : FindRegions(band.Cells() - matrix - OpenStretches(matrix, band))) {
    if (region.size < 2 || region.size > 6) continue;
    for (const CatalogueShape& shape : shapeList) {
      // Equal cell counts mean that a shape which fits also fills the region completely.
      if (shapePowerFor304[shape.index] < 1 || shape.cellCount != region.size) continue;
      const GridMatrix fitting = region.FittingPositionsOf(shape, matrix);
      if (fitting.IsEmpty()) continue;

      const Vec2i position = fitting.First();
      // Uses the real board, without the blocked stretches, so those can't make a line look full.
      const int clearCount = FullLinesInside(band, matrix | shape.At(position));
      // In a single line, and for the listed shapes, a placement that completes nothing is
      // dropped. Others are reported even with a count of 0.
      const bool mustClear =
          band.thickness < 2 || std::ranges::count(blockShapeFor304CanNotClear, shape.index) > 0;
      if (clearCount > 0 || !mustClear) results.push_back({shape.index, position, clearCount});
    }
  }
  return results;
}

}  // namespace Game::Scripts::Game::Core
