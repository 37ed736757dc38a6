#pragma once

#include <array>

// The board's shape. Every size of the board, in the rules, the generator, the saves, the layouts
// and the pictures, is taken from here; where code counts on more than these numbers, it says so
// with a static_assert of its own.
namespace Vostrel::Scripts::ConstDefine {

inline constexpr int X_NUM = 9;
inline constexpr int Y_NUM = 9;
// The side of a box. Its cells make a line, as those of a row or a column do.
inline constexpr int BOX_SIDE = 3;
inline constexpr int BOXES_ACROSS = X_NUM / BOX_SIDE;
inline constexpr int SQUARE_NUM = BOXES_ACROSS * (Y_NUM / BOX_SIDE);
inline constexpr int CELL_NUM = X_NUM * Y_NUM;

static_assert(X_NUM % BOX_SIDE == 0 && Y_NUM % BOX_SIDE == 0, "the boxes must tile the board");

// The box that holds a cell, numbered left to right and then top to bottom.
constexpr int BoxOf(int x, int y) { return BOXES_ACROSS * (y / BOX_SIDE) + x / BOX_SIDE; }

// A value for each cell, indexed [x][y] as the saves nest them.
template <class T>
using ByColumn = std::array<std::array<T, Y_NUM>, X_NUM>;

// A value for each cell, indexed [y][x] as a picture of the board reads, row 0 at the top.
template <class T>
using ByRow = std::array<std::array<T, X_NUM>, Y_NUM>;

}  // namespace Vostrel::Scripts::ConstDefine
