#pragma once

#include <array>
#include <span>

#include "config/board_geometry.h"
#include "config/game_types.h"

namespace OrvantelGame {

// What every cell of the board holds, indexed [x][y].
using BoardCells = ConstDefine::ByColumn<GridType>;

// One generated piece.
struct ShapeContent {
  int shapeType = 0;
  GridType gemType = GridType::None;

  bool operator==(const ShapeContent&) const = default;
};

// What a classic deal needs to know about the player.
struct NormalDealState {
  int score = 0;
  int maxScore = 0;      // Rises with the score during a record game.
  int lastMaxScore = 0;  // Rises only when that game is over.
  int controlType = 1;
};

// What an adventure deal needs to know about the player.
struct AdventureDealState {
  int eventLevelID = 0;
  int targetPercent = 0;
  int controlType = 101;
  std::span<const TargetInfo> targets;
};

}  // namespace OrvantelGame
