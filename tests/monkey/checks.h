#pragma once

#include <map>
#include <string>

#include "engine/core/log.h"
#include "monkey/ledger.h"

namespace kelvadra {

// Ends the launch with a description of what is on the screen.
[[noreturn]] void Fail(std::string_view fault);

bool IsOpen(std::string_view window);
bool IsTouchLocked();

// Whether the board is on the screen, with nothing over it, and waits for a move.
bool IsPlayable();

// These hold at every frame.
void CheckLogLine(LogLevel level, std::string_view line);
void CheckRecords(Memory& memory, Tally& tally);
void CheckWindows();

// For a playable board that has come to rest.
void CheckBoard();

// The game that a quit would interrupt now, and whether the next launch has it.
std::optional<LeftGame> RunningGame();
void CheckSaved(const LeftGame& left);

// Counts the objects, tweens and subscriptions of a new game at rest, which must not pile up.
class Census {
 public:
  void Check();

 private:
  std::map<std::string, int> mFirstNodeCounts;
};

}  // namespace kelvadra
