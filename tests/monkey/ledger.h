#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "config/game_types.h"
#include "engine/host/host.h"
#include "puzzle/generator/deal_types.h"
#include "ui/window_names.h"

namespace kelvadra {

inline constexpr std::array SCREENS{WindowName::HOME_PAGE_UI, WindowName::ADVANTURE_MAIN_VIEW,
                                    WindowName::CORE_GAME_VIEW};

// What follows the end of a game.
inline constexpr std::array ENDINGS{WindowName::GAME_FAILED_REVIVE_VIEW, WindowName::GAME_OVER_VIEW,
                                    WindowName::GAME_BREAK_RECORD_VIEW,
                                    WindowName::ADVANTURE_FAILED_VIEW,
                                    WindowName::ADVANTURE_WELLDONE};

// What has been played, to show that a clean run was no idle one.
struct Tally {
  Seconds gameTime{};
  std::int64_t frames = 0;
  int launches = 0, bursts = 0, moves = 0, medals = 0;
  std::array<int, ENDINGS.size()> endings{};
};

// A game that was running when the application quit.
struct LeftGame {
  GameType mode;
  BoardCells cells;
  int score;
};

// What the monkey knows about one device from one launch to the next.
struct Memory {
  WallTime wallClock;
  bool hasDamagedFiles = false;
  int bestScore = 0;
  int medals = 0;
  std::optional<LeftGame> leftGame;
};

// Each launch is a process of its own, so this lies in shared memory and holds no pointers.
struct Ledger {
  Tally tally;
  Memory memory;
};

}  // namespace kelvadra
