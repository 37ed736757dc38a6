#pragma once

#include "screens/core_game/core_game_view.h"

// The parts of the board screen's template, each in front of those added before it.
namespace kelvadra {

inline constexpr float BOARD_FRAME = 1074;

// The centre of a cell, from the centre of the board, which the outer edges of the cells span.
inline Vec2 CellCentre(float x, float y) {
  using namespace ConstDefine;
  const Vec2 span{GRID_X_BOUNDS.back().y - GRID_X_BOUNDS.front().x,
                  GRID_Y_BOUNDS.front().x - GRID_Y_BOUNDS.back().y};
  const Vec2 middle = Vec2{X_NUM - 1, Y_NUM - 1} / 2.f;
  return Vec2{x - middle.x, middle.y - y} * (span / Vec2{X_NUM, Y_NUM});
}

// What lies above the board: the score or the targets, and the combo bar.
void AddHeader(CoreGameView& view);

// The frame, the cells, and the anchors of the effects.
void AddBoard(CoreGameView& view);

// The tutorial's caption and hints, which lie on the board's frame, and its hand.
void AddGuide(CoreGameView& view);

}  // namespace kelvadra
