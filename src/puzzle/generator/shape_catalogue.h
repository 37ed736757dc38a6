#pragma once

#include <array>
#include <span>

#include "puzzle/generator/grid_matrix.h"

namespace Game::Scripts::Game::Core {

inline constexpr int SHAPE_COUNT = 68;

// One shape of the catalogue. The generator places it by the top-left corner of its bounding box;
// the board and the piece views go by the left-bottom corner, with dy counted upward.
struct CatalogueShape {
  int index = 0;
  int width = 0;
  int height = 0;
  int cellCount = 0;
  GridMatrix cells;      // With the shape in the top-left corner of the board.
  GridMatrix positions;  // Those that keep the shape on the board.
  std::array<Vec2i, 9> offsets{};

  int Type() const { return index + 1; }
  GridMatrix At(Vec2i position) const { return cells.MovedBy(position); }

  // (dx, dy) from the left-bottom cell, row by row from the top.
  std::span<const Vec2i> Offsets() const { return std::span(offsets).first(cellCount); }
  Vec2i LeftBottomAt(Vec2i position) const { return {position.x, position.y + height - 1}; }
};

// By catalogue index, which is the shape type less one.
extern const std::array<CatalogueShape, SHAPE_COUNT> shapeList;
extern const std::array<int, SHAPE_COUNT> shapeGridCount;

constexpr bool IsShapeType(int shapeType) { return shapeType >= 1 && shapeType <= SHAPE_COUNT; }
inline const CatalogueShape& ShapeOfType(int shapeType) { return shapeList.at(shapeType - 1); }

// How readily each shape is chosen. A shape that weighs less than 1 is never a candidate.
using ShapeWeights = std::array<int, SHAPE_COUNT>;
extern const ShapeWeights shapePower_easy;
extern const ShapeWeights shapePower;
extern const ShapeWeights shapePowerFor304;

// The awkward shapes, of which control ID 109 deals no more than one to a set.
inline constexpr std::array avoid109Duplication{32, 33, 34, 35, 42, 43, 44, 45, 46, 47, 48,
                                                49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59};

// The solid blocks, which are a best fit only where they complete a line.
inline constexpr std::array blockShapeFor304CanNotClear{13, 43, 44};

}  // namespace Game::Scripts::Game::Core
