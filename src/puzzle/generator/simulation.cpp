/*
 * Takes over the real board as a bit set and works out what shapes can do on it. CopyCurGridMatrix
 * opens a deal: it fills curOriginGridMatrix and drops whatever was remembered about the board
 * before. The other functions work on the matrix they are given, which lets the patterns try
 * boards that do not exist yet. Status lists come in two kinds: CalAllShapeStatus looks for each
 * shape's best placement, while CalAllShapeStatusSpecial stops at the first that completes enough
 * lines.
 */
#include "foundation/random_picks.h"
#include "puzzle/generator/block_generator.h"
#include "puzzle/generator/placement.h"

namespace Game::Scripts::Game::Core {
namespace {

// The gaps must have been built from this same matrix.
ShapeStatus BestStatus(GridMatrix matrix, const LineGaps& gaps, const CatalogueShape& shape) {
  const GridMatrix fitting = FittingPositions(matrix, shape);
  // In use but without a place, unlike the default status, in which CanUse is false too.
  if (fitting.IsEmpty()) return {.CanUse = true};

  ShapeStatus status{.CanPutInBoard = true, .CanPutPosCount = fitting.Count(), .CanUse = true};
  // Holds the positions tied for the highest clear count. It starts with all fitting ones at a
  // count of 0, so a shape that clears nothing draws from them all.
  GridMatrix best = fitting;
  for (const Vec2i position : gaps.ClearingPositions(shape, fitting)) {
    const Clearance cleared = gaps.ClearanceAt(shape, position);
    // Nothing is left once the cleared lines hold every occupied cell. That ends the search at
    // once, even if a later position would complete more lines, and reports a single position.
    if (cleared.cells.Contains(matrix | shape.At(position))) {
      return {true, true, cleared.count, true, true, position, 1, true};
    }
    if (cleared.count > status.MaxClearCount) {
      status.MaxClearCount = cleared.count;
      // A higher count drops the earlier ties: counts of 1, 1, 2 and 1 leave only the third
      // position.
      best = {};
    }
    if (cleared.count == status.MaxClearCount) best.Set(position.y, position.x);
  }

  // The set is never empty here, and Nth needs a number below its count.
  status.PutPos = best.Nth(CommonUtils::GetRandom(0, best.Count()));
  status.CanClear = status.MaxClearCount > 0;
  // Judged at the position drawn, so with several ties the answer can differ from one call to the
  // next.
  status.CanClearSelf =
      status.CanClear &&
      gaps.ClearanceAt(shape, status.PutPos).cells.Contains(shape.At(status.PutPos));
  return status;
}

ShapeStatus FirstClearingStatus(GridMatrix matrix, const LineGaps& gaps,
                                const CatalogueShape& shape, int minClearCount) {
  const GridMatrix fitting = FittingPositions(matrix, shape);
  // With a minimum of 0 the first fitting position is taken whatever it clears, and CanClear then
  // only says that the minimum was met.
  for (const Vec2i position :
       minClearCount > 0 ? gaps.ClearingPositions(shape, fitting) : fitting) {
    const int count = gaps.ClearanceAt(shape, position).count;
    if (count >= minClearCount) return {true, true, count, false, false, position, 1, true};
  }
  // Reached when nothing fits or no position completes enough lines. PutPos stays at NO_POSITION,
  // and the count of 1 is fixed, not counted.
  return {.CanPutInBoard = !fitting.IsEmpty(), .CanPutPosCount = 1, .CanUse = true};
}

StatusList StatusOfUsableShapes(const ShapeWeights& weights, auto statusOf) {
  StatusList list;
  for (const CatalogueShape& shape : shapeList) {
    // A shape that is skipped keeps the default status and so never becomes a candidate.
    if (weights[shape.index] >= 1) list[shape.index] = statusOf(shape);
  }
  return list;
}

}  // namespace

void BlockGenerator::CopyCurGridMatrix(const BoardCells& board, bool isGemTargetLevel) {
  if (isGemTargetLevel) curMatrixGemCount.clear();
  curOriginGridMatrix = {};
  // The complement of the empty set is every cell of the board.
  for (const Vec2i cell : ~GridMatrix()) {
    const GridType type = board[cell.x][cell.y];
    // The board is indexed by x and then y, but Set takes y first.
    if (type != GridType::Empty && type != GridType::None) curOriginGridMatrix.Set(cell.y, cell.x);
    if (isGemTargetLevel && IsGem(type)) ++curMatrixGemCount[type];
  }
  curFillPercent = CalMatrixFillPercent(curOriginGridMatrix);
  failed303 = hasCalShapeStatusList0 = hasGen109FillEmptyList = false;
  // Both lists describe the board of the deal before, which a pair's third piece or three best
  // fits must not take for this one.
  shapeStatusList0 = {};
  gen109FillEmptyList.clear();
}

int BlockGenerator::CalMatrixFillPercent(GridMatrix matrix) {
  return matrix.Count() * 100 / GridMatrix::CELLS;
}

bool BlockGenerator::ShapeCanPutInBoard(GridMatrix matrix, const CatalogueShape& shape,
                                        Vec2i position) {
  // Tests for occupied cells only. The position must keep the shape on the board, as a cell moved
  // past the side would turn up in the next row.
  return !matrix.Overlaps(shape.At(position));
}

bool BlockGenerator::TryShapeCanPutInBoard(GridMatrix matrix, const CatalogueShape& shape) {
  return !FittingPositions(matrix, shape).IsEmpty();
}

PutInShapeResultSimpleClass BlockGenerator::TryShapePutInBoardResultSimple(
    GridMatrix matrix, const CatalogueShape& shape) {
  const GridMatrix fitting = FittingPositions(matrix, shape);
  // Clearing positions are a subset of the fitting ones, so a shape that fits nowhere gives false
  // twice.
  return {!fitting.IsEmpty(), !LineGaps(matrix).ClearingPositions(shape, fitting).IsEmpty()};
}

PutInShapeResultClass BlockGenerator::TryPutInShapeResult(GridMatrix matrix,
                                                          const CatalogueShape& shape,
                                                          Vec2i position) {
  if (!ShapeCanPutInBoard(matrix, shape, position)) return {};
  const GridMatrix piece = shape.At(position);
  const Clearance cleared = LinesCompletedBy(matrix, piece);
  return {true, cleared.count, cleared.cells.Contains(matrix | piece),
          cleared.cells.Contains(piece)};
}

// Does not test whether the shape fits: over occupied cells the piece would simply merge with
// them, so callers pass a fitting position.
GridMatrix BlockGenerator::PutInShapeResult(GridMatrix matrix, const CatalogueShape& shape,
                                            Vec2i position) {
  const GridMatrix piece = shape.At(position);
  return (matrix | piece) - LinesCompletedBy(matrix, piece).cells;
}

bool BlockGenerator::TryPutInShapeResultWithCheckData(
    GridMatrix matrix, const CatalogueShape& shape, Vec2i position, int checkClearCount,
    const CatalogueShape* checkClearShape, Vec2i checkClearShapePos, bool checkShapeNeedAllClear) {
  if (!ShapeCanPutInBoard(matrix, shape, position)) return false;
  const Clearance cleared = LinesCompletedBy(matrix, shape.At(position));
  if (cleared.count < checkClearCount) return false;
  // Without an earlier shape only the number of lines matters.
  if (!checkClearShape) return true;
  const GridMatrix earlier = checkClearShape->At(checkClearShapePos);
  // The earlier piece must go entirely, or merely lose a cell, depending on the flag. Its cells
  // come from shape and position and are not looked up on the board.
  return checkShapeNeedAllClear ? cleared.cells.Contains(earlier) : cleared.cells.Overlaps(earlier);
}

GridMatrix BlockGenerator::Get303And305ShapePutPosList(GridMatrix matrix,
                                                       const CatalogueShape& shape) {
  // One clearing position rules out the whole shape, not just that position: if one of six
  // completes a line, the result is empty.
  const bool clears = TryShapePutInBoardResultSimple(matrix, shape).CanClearRowColumns;
  return clears ? GridMatrix() : FittingPositions(matrix, shape);
}

StatusList BlockGenerator::CalAllShapeStatus(GridMatrix matrix, const ShapeWeights& weights) {
  // Built once and shared by all the shapes, since it depends on the board alone.
  const LineGaps gaps(matrix);
  return StatusOfUsableShapes(
      weights, [&](const CatalogueShape& shape) { return BestStatus(matrix, gaps, shape); });
}

StatusList BlockGenerator::CalAllShapeStatusSpecial(GridMatrix matrix, const ShapeWeights& weights,
                                                    int minClearCount) {
  const LineGaps gaps(matrix);
  return StatusOfUsableShapes(weights, [&](const CatalogueShape& shape) {
    return FirstClearingStatus(matrix, gaps, shape, minClearCount);
  });
}

}  // namespace Game::Scripts::Game::Core
