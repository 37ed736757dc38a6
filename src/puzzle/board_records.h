#pragma once

#include <array>
#include <optional>
#include <vector>

#include "puzzle/game_manager.h"

namespace OrvantelGame {

// One saved piece.
struct ShapeData {
  int shapeType = 0;
  GridType shapeColor = GridType::None;

  bool operator==(const ShapeData&) const = default;
};

struct EventShapeData : ShapeData {
  std::optional<DiamondInfo> dimaondInfo;

  bool operator==(const EventShapeData&) const = default;
};

// The saved tray, with nothing for a used slot.
using ShapeDatas = std::array<std::optional<ShapeData>, 3>;
using EventShapeDatas = std::array<std::optional<EventShapeData>, 3>;

// A classic game in progress.
struct NormalBoardData {
  int score = 0;
  int combo = 0;
  int notClearLinePutCount = 0;
  bool lastClearLine = false;
  ShapeDatas willPutShapes;
  GridDatas gridDatas;

  void CopyWillPutShapes(const TraySlots& shapes);
  void CopyGridMatrix(const BlockGrids& grids);
  void Clear();

  // Whether it holds a game, with every value in its range: the file may have been damaged.
  bool CanResume() const;

  // Whether the game could have written it: a game to resume, or the record of one that ended.
  bool IsSound() const;
};

// An adventure level in progress.
struct EventBoardData {
  int eventId = 0;
  int eventLevel = 0;
  int score = 0;
  std::vector<TargetInfo> targets;
  EventShapeDatas willPutShapes;
  GridDatas gridDatas;
  int generateShapeCount = 0;

  void CopyWillPutShapes(const TraySlots& shapes);
  void CopyGridMatrix(const BlockGrids& grids);
  void CopyTargets();
  void Clear();
  bool CanResume() const;
  bool IsSound() const;
};

}  // namespace OrvantelGame
