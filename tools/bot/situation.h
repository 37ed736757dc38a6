#pragma once

#include <array>
#include <optional>
#include <vector>

#include "puzzle/generator/deal_types.h"
#include "puzzle/generator/shape_catalogue.h"
#include "tables/board_cells.h"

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

  GridMatrix Occupied() const { return OccupiedCells(board); }
};

// The piece of one tray slot, dropped with its left-bottom cell on a cell of the board.
struct BotMove {
  int slot = 0;
  Vec2i leftBottom{};

  Vec2i CellAt(Vec2i offset) const { return {leftBottom.x + offset.x, leftBottom.y - offset.y}; }
};

}  // namespace kelvadra
