#pragma once

#include <array>
#include <optional>
#include <vector>

#include "puzzle/generator/deal_types.h"
#include "puzzle/generator/shape_catalogue.h"

namespace kelvadra {

struct OfferedPiece {
  int shapeType = 0;
  GridType gemType = GridType::None;
  int gemIndex = 0;  // Into the shape's offsets.
};

// All that a player sees when choosing a move.
struct Situation {
  BoardCells board{};
  std::array<std::optional<OfferedPiece>, 3> tray;
  std::vector<TargetInfo> targets;

  GridMatrix CellsWhere(auto holds) const {
    GridMatrix cells;
    for (const Vec2i cell : ~GridMatrix()) {
      if (holds(board[cell.x][cell.y])) cells.Set(cell.y, cell.x);
    }
    return cells;
  }
  GridMatrix Occupied() const {
    return CellsWhere([](GridType type) { return type > GridType::Empty; });
  }
};

// The piece of one tray slot, dropped with its left-bottom cell on a cell of the board.
struct BotMove {
  int slot = 0;
  Vec2i leftBottom{};

  Vec2i CellAt(Vec2i offset) const { return {leftBottom.x + offset.x, leftBottom.y - offset.y}; }
};

}  // namespace kelvadra
