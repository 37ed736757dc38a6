/*
 * Simulates placements cell by cell and sums them up per shape. Trials tries a shape at each
 * position where its box stays on the board and keeps the fitting ones, with the lines cleared and
 * the board afterwards. AllStatus narrows these through Best and draws among equals, while
 * AllStatusSpecial takes the first that clears enough and draws nothing. Shapes are visited in
 * catalogue order, which also fixes the order of the draws.
 */
#include <algorithm>

#include "foundation/random_picks.h"
#include "rules/plain_rules.h"

namespace kelvadra::plain {
namespace {

bool IsFull(const Matrix& matrix, int left, int top, int width, int height) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      if (matrix[y][x] == 0) return false;
    }
  }
  return true;
}

// The cells are offsets from the position. Since the matrix comes by value, the caller's board
// stays as it was.
Trial Try(Matrix matrix, const CatalogueShape& shape, Vec2i position,
          std::span<const Vec2i> cells) {
  for (const Vec2i cell : cells) matrix[position.y + cell.y][position.x + cell.x] = 1;
  Trial trial{position, {.CanPutInBoard = true}, matrix};
  const auto clearIfFull = [&](int left, int top, int width, int height) {
    // Fullness is read from the filled matrix and erasing happens in the trial's copy. A row and a
    // column that cross are thus both counted, although the first one cleared has already emptied
    // their common cell.
    if (!IsFull(matrix, left, top, width, height)) return;
    ++trial.result.ClearRowColumnsCount;
    for (int y = top; y < top + height; ++y) std::fill_n(&trial.after[y][left], width, 0);
  };
  // Rows and columns are tested only where the shape's box reaches, but the square boxes are
  // tested over the whole board.
  for (int row = 0; row < shape.height; ++row) clearIfFull(0, position.y + row, SIDE, 1);
  for (int column = 0; column < shape.width; ++column) clearIfFull(position.x + column, 0, 1, SIDE);
  for (int top = 0; top < SIDE; top += BOX) {
    for (int left = 0; left < SIDE; left += BOX) clearIfFull(left, top, BOX, BOX);
  }
  // Without a clear the piece is still on the board, so both flags below keep their defaults.
  if (trial.result.ClearRowColumnsCount == 0) return trial;

  trial.result.CanClearBoard = trial.after == Matrix{};
  trial.result.CanClearSelf = std::ranges::none_of(
      cells, [&](Vec2i cell) { return trial.after[position.y + cell.y][position.x + cell.x]; });
  return trial;
}

}  // namespace

Matrix ToMatrix(GridMatrix cells) {
  Matrix matrix{};
  for (int i = 0; i < SIDE * SIDE; ++i) matrix[i / SIDE][i % SIDE] = cells.At(i / SIDE, i % SIDE);
  return matrix;
}

std::vector<Vec2i> CellsOf(const CatalogueShape& shape, Vec2i position) {
  std::vector<Vec2i> cells;
  cells.reserve(shape.cellCount);
  for (const Vec2i offset : shape.Offsets()) {
    // Offsets count upward from the bottom row while board rows count downward. For a shape two
    // high at {1, 1}, offset (2, 0) becomes x = 3, y = 1 + 2 - 1 - 0 = 2.
    cells.emplace_back(position.x + offset.x, position.y + shape.height - 1 - offset.y);
  }
  return cells;
}

std::vector<Trial> Trials(const Matrix& matrix, const CatalogueShape& shape) {
  const std::vector<Vec2i> cells = CellsOf(shape, {0, 0});
  std::vector<Trial> trials;
  trials.reserve(SIDE * SIDE);
  for (int y = 0; y <= SIDE - shape.height; ++y) {
    for (int x = 0; x <= SIDE - shape.width; ++x) {
      bool fits = true;
      for (const Vec2i& cell : cells) fits = fits && matrix[y + cell.y][x + cell.x] == 0;
      if (fits) trials.push_back(Try(matrix, shape, {x, y}, cells));
    }
  }
  return trials;
}

std::vector<Trial> Best(std::vector<Trial> trials) {
  int most = 0;
  for (const Trial& trial : trials) {
    if (trial.result.CanClearBoard) return {trial};
    most = std::max(most, trial.result.ClearRowColumnsCount);
  }
  // When nothing clears, most is 0 and all trials stay. An empty input comes back empty.
  std::erase_if(trials, [&](const Trial& each) { return each.result.ClearRowColumnsCount < most; });
  return trials;
}

StatusList AllStatus(const Matrix& matrix, const ShapeWeights& weights) {
  StatusList list;
  for (const CatalogueShape& shape : shapeList) {
    if (weights[shape.index] < 1) continue;
    // CanUse says only that the shape has weight, so it stays set when no placement fits.
    list[shape.index].CanUse = true;
    std::vector<Trial> trials = Trials(matrix, shape);
    // Counted before the trials are moved into Best, which drops the weaker ones.
    const int fitting = std::ssize(trials);
    if (fitting == 0) continue;

    const std::vector<Trial> best = Best(std::move(trials));
    const bool empties = best.front().result.CanClearBoard;
    // A trial that empties the board is taken without a draw. Otherwise the upper bound is
    // exclusive, so the index stays within the list.
    const Trial& chosen = best[empties ? 0 : CommonUtils::GetRandom(0, std::ssize(best))];
    const int lines = chosen.result.ClearRowColumnsCount;
    // The count covers all fitting positions, not just the best: 5 fits with 2 equal best give 5.
    // It is 1 when the board is emptied.
    list[shape.index].SetShapeStatusData(true, lines > 0, lines, empties,
                                         chosen.result.CanClearSelf, chosen.position,
                                         empties ? 1 : fitting, true);
  }
  return list;
}

StatusList AllStatusSpecial(const Matrix& matrix, const ShapeWeights& weights, int minClearCount) {
  StatusList list;
  for (const CatalogueShape& shape : shapeList) {
    if (weights[shape.index] < 1) continue;
    const std::vector<Trial> trials = Trials(matrix, shape);
    // This entry stands when no trial clears enough, with {-1, -1} for no position. With a
    // minClearCount of 0, the first fitting trial replaces it.
    list[shape.index] = {!trials.empty(), false, 0, false, false, {-1, -1}, 1, true};
    for (const Trial& trial : trials) {
      const int lines = trial.result.ClearRowColumnsCount;
      if (lines < minClearCount) continue;
      list[shape.index] = {true, true, lines, false, false, trial.position, 1, true};
      break;
    }
  }
  return list;
}

}  // namespace kelvadra::plain
