/*
 * Turns each placement into points and keeps the streak that the combo depends on. ComputeScore
 * first counts a miss, then ends a streak that has missed too often, then counts a clear, and only
 * then works out points, so a clear is scored with its own combo included.
 */
#include "puzzle/board/score_computer.h"

#include <algorithm>
#include <array>
#include <span>

#include "config/const_define.h"

namespace Game::Scripts::Game::Core {
namespace {

constexpr int MISSES_THAT_END_A_STREAK = 3;
constexpr int POINTS_PER_LINE = 10;

// By the number of lines cleared. The last entry also serves for more.
constexpr std::array LINE_FACTORS{0, 1, 1, 2, 3, 4, 5};
constexpr std::array ADVENTURE_POINTS_PER_LINE{0, 10, 10, 20, 30, 40, 50};

// Nine cleared lines read the last entry, and a negative count reads the first.
int EntryFor(int clearLines, std::span<const int> table) {
  return table[std::clamp<int>(clearLines, 0, std::ssize(table) - 1)];
}

}  // namespace

int ScoreWith(int score, int points) {
  // The sum is made in 64 bits, so it cannot overflow before it is clamped.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{score} + points, 0, MAX_SCORE));
}

PlacementScore ScoreComputer::ComputeScore(int shapeGridCount, int clearLines, GameType mode) {
  // Misses count only after a clear has opened a streak.
  if (clearLines <= 0 && mIsLastClearLines) {
    mNotClearLinePutCount = std::min(mNotClearLinePutCount + 1, MAX_COUNT);
  }
  if (mNotClearLinePutCount >= MISSES_THAT_END_A_STREAK) {
    mIsLastClearLines = false;
    mCurCombo = 0;
  }
  if (clearLines >= 1) {
    mNotClearLinePutCount = 0;
    mIsLastClearLines = true;
    mCurCombo = std::min(mCurCombo + 1, MAX_COUNT);
  }
  if (mOnComboState) mOnComboState();

  // Outside the adventure, a third clear in a streak with two lines gives 3 * 10 * 1 = 30 per
  // line, 60 in all. Three adventure lines give 3 * 20 = 60 whatever the combo.
  const int perLine = mode == GameType::Adventure
                          ? EntryFor(clearLines, ADVENTURE_POINTS_PER_LINE)
                          : mCurCombo * POINTS_PER_LINE * GetClearLineFactor(clearLines);
  return {shapeGridCount, clearLines * perLine};
}

void ScoreComputer::Reset() {
  mCurCombo = 0;
  mIsLastClearLines = false;
  mNotClearLinePutCount = 0;
}

int ScoreComputer::GetClearLineFactor(int clearLines) { return EntryFor(clearLines, LINE_FACTORS); }

int ScoreComputer::ClearBoardScore() { return ConstDefine::CLEAR_BOARD_SCORE; }

}  // namespace Game::Scripts::Game::Core
