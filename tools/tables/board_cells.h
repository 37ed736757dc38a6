/*
 * Picks the cells of a board that meet a condition and returns them as a GridMatrix, with two
 * ready-made conditions.
 */
#pragma once

#include "puzzle/generator/deal_types.h"
#include "puzzle/generator/grid_matrix.h"

namespace kelvadra {

GridMatrix CellsWhere(const BoardCells& board, auto holds) {
  GridMatrix cells;
  for (const Vec2i cell : ~GridMatrix()) {
    // The board is indexed by column first, while the matrix takes the row first.
    if (holds(board[cell.x][cell.y])) cells.Set(cell.y, cell.x);
  }
  return cells;
}

inline GridMatrix OccupiedCells(const BoardCells& board) {
  return CellsWhere(board, [](GridType type) { return type > GridType::Empty; });
}

inline GridMatrix BlockedCells(const BoardCells& board) {
  return CellsWhere(board, [](GridType type) { return type == GridType::None; });
}

}  // namespace kelvadra
