#pragma once

#include <array>
#include <vector>

#include "config/board_geometry.h"
#include "puzzle/generator/shape_status.h"

// The generator's simulation written the obvious way, a cell at a time. The tests and the benchmark
// hold the real one against it. It draws random numbers at the same points, so one seed gives both
// the same ties.
namespace kelvadra::plain {

inline constexpr int SIDE = ConstDefine::X_NUM;
inline constexpr int BOX = ConstDefine::BOX_SIDE;
static_assert(ConstDefine::Y_NUM == SIDE);

using Matrix = std::array<std::array<int, SIDE>, SIDE>;  // [y][x]

struct Trial {
  Vec2i position{};
  PutInShapeResultClass result;
  Matrix after{};
};

Matrix ToMatrix(GridMatrix cells);
std::vector<Vec2i> CellsOf(const CatalogueShape& shape, Vec2i position);

// One for each fitting position, in scan order.
std::vector<Trial> Trials(const Matrix& matrix, const CatalogueShape& shape);

// The first that empties the board, or else all that clear most.
std::vector<Trial> Best(std::vector<Trial> trials);

StatusList AllStatus(const Matrix& matrix, const ShapeWeights& weights);
StatusList AllStatusSpecial(const Matrix& matrix, const ShapeWeights& weights, int minClearCount);

bool PlugsSmallHole(const Matrix& matrix, const CatalogueShape& shape);
StatusList BestFitStatus(const Matrix& matrix);

}  // namespace kelvadra::plain
