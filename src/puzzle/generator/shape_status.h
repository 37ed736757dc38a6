#pragma once

#include <array>

#include "puzzle/generator/shape_catalogue.h"

namespace Game::Scripts::Game::Core {

inline constexpr Vec2i NO_POSITION{-1, -1};

// What one shape can do on one board. The default is the status of a shape that is not in use.
struct ShapeStatus {
  bool CanPutInBoard = false;
  bool CanClear = false;
  int MaxClearCount = 0;  // This and the next two describe the placement at PutPos.
  bool CanClearBoard = false;
  bool CanClearSelf = false;
  Vec2i PutPos = NO_POSITION;
  int CanPutPosCount = 0;
  bool CanUse = false;

  void SetShapeStatusData(bool canPutInBoard, bool canClear, int maxClearCount, bool canClearBoard,
                          bool canClearSelf, Vec2i putPos, int canPutPosCount, bool canUse) {
    *this = {canPutInBoard, canClear, maxClearCount,  canClearBoard,
             canClearSelf,  putPos,   canPutPosCount, canUse};
  }
  bool operator==(const ShapeStatus&) const = default;
};

// By catalogue index.
using StatusList = std::array<ShapeStatus, SHAPE_COUNT>;

// What a shape does at one position.
struct PutInShapeResultClass {
  bool CanPutInBoard = false;
  int ClearRowColumnsCount = 0;
  bool CanClearBoard = false;
  bool CanClearSelf = false;

  bool operator==(const PutInShapeResultClass&) const = default;
};

// Whether a shape fits, and whether it clears, anywhere.
struct PutInShapeResultSimpleClass {
  bool CanPutInBoard = false;
  bool CanClearRowColumns = false;

  bool operator==(const PutInShapeResultSimpleClass&) const = default;
};

// A snug placement inside a band, with the number of the band's lines that it completes.
struct PutInShape304ResultClass {
  int ShapeIndex = 0;
  Vec2i PutPos = NO_POSITION;
  int ClearCount = 0;

  bool operator==(const PutInShape304ResultClass&) const = default;
};

}  // namespace Game::Scripts::Game::Core
