#pragma once

#include <gmock/gmock.h>

#include "config/res.h"
#include "player/device.h"
#include "support/outbox_lines.h"

namespace kelvadra {

using testing::ElementsAre;
using testing::IsEmpty;

// No two of its empty cells touch, and filling one of them completes no line.
inline const BoardPicture CROWDED{".22.22.22", "2.22.22.2", "22.22.22.", ".22.22.22", "2.22.22.2",
                                  "22.22.22.", ".22.22.22", "2.22.22.2", "22.22.22."};

// Makes the last possible move of the running classic game, which brings it to this score.
inline void LoseWith(Player& player, int score) {
  GameManager::Instance().SetScore(score - 1);
  player.Arrange(CROWDED, {Block(), Block(3, 1)});
  player.Drag(0, {0, 0});
}

// One move that clears one row, and leaves a cell on the board.
inline void ClearARow(Player& player) {
  player.Arrange({".22222222", "", "", "", "3"}, {Block(), Block()});
  player.Drag(0, {0, 0});
}

inline void LeaveForHome(Player& player) {
  player.Tap("pause");
  player.Tap("home");
  player.WaitFor(WindowName::HOME_PAGE_UI);
}

// What must come back when a game is resumed, once the score has stopped rolling.
inline auto SettledGame(Player& player) {
  player.Wait(2s);
  return std::tuple(player.Board(), player.Tray(), player.Score(), player.Text("comboStateText"));
}

// Lets whatever is opening or closing finish.
inline std::vector<std::string_view> SettledWindows(Player& player) {
  player.Wait(1s);
  return player.OpenWindows();
}

}  // namespace kelvadra
