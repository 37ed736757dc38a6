#pragma once

#include "screens/core_game/core_game_view.h"

// The parts of the board screen's template, each in front of those added before it.
namespace kelvadra {

inline constexpr float BOARD_FRAME = 1074;

// The centre of a cell, from the centre of the board.
inline Vec2 CellCentre(int x, int y) { return Vec2{x - 4, 4 - y} * (1047.f / 9); }

// What lies above the board: the score or the targets, and the combo bar.
void AddHeader(CoreGameView& view);

// The frame, the cells, and the anchors of the effects.
void AddBoard(CoreGameView& view);

// The tutorial's caption and hints, which lie on the board's frame, and its hand.
void AddGuide(CoreGameView& view);

}  // namespace kelvadra
