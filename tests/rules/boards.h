#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "bot/classic_game.h"
#include "bot/cooked_table.h"

namespace kelvadra {

// Rows from the top, in which '#' is a filled cell, 'R' a red gem and 'x' a blocked cell. Whatever
// is left out is empty.
inline BoardCells Board(std::initializer_list<std::string_view> rows) {
  BoardCells board{};
  for (int y = 0; const std::string_view row : rows) {
    for (int x = 0; x < std::ssize(row); ++x) {
      if (row[x] == '#') board[x][y] = GridType::Orange;
      if (row[x] == 'R') board[x][y] = GridType::RedGem;
      if (row[x] == 'x') board[x][y] = GridType::None;
    }
    ++y;
  }
  return board;
}

inline GridMatrix Occupied(const BoardCells& board) { return Situation{board}.Occupied(); }

// The boards on which casual players were dealt a set, from empty ones to nearly lost ones.
inline std::vector<BoardCells> BoardsFromPlay(std::size_t count) {
  std::vector<BoardCells> boards;
  for (int seed = 1; boards.size() < count; ++seed) {
    ClassicGame game(CookedTable(), {Skill::Casual, 1 + seed % 3, 3000}, seed);
    do {
      boards.push_back(game.Board());
      game.Deal();
    } while (game.PlayTray() && boards.size() < count);
  }
  return boards;
}

}  // namespace kelvadra
