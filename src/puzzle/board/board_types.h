#pragma once

#include <array>
#include <optional>

#include "config/board_geometry.h"
#include "config/game_types.h"

namespace OrvantelGame {

// Marks the cell of a piece that carries a gem, by its index among the piece's cells.
struct DiamondInfo {
  int diamondIndex = -1;
  GridType diamondType = GridType::None;

  bool operator==(const DiamondInfo&) const = default;
};

// One saved cell of the board.
struct GridData {
  int x = 0;
  int y = 0;
  GridType type = GridType::Empty;

  bool operator==(const GridData&) const = default;
};

// The saved cells, indexed [x][y]. A cleared record has none.
using GridDatas = ConstDefine::ByColumn<std::optional<GridData>>;

// A cleared row, column or box, by its index, and the colour of the piece that completed it.
struct ClearInfo {
  int pos = 0;
  GridType color = GridType::None;
};

}  // namespace OrvantelGame
