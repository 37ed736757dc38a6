#pragma once

#include "config/game_types.h"
#include "engine/core/basics.h"

namespace Game::Scripts::Game::Core {

// Far beyond any game, and low enough for the scoring not to overflow. Play stops at them, so that
// a game read from a save can go on and still be saved.
constexpr int MAX_SCORE = 1'000'000'000;
constexpr int MAX_COUNT = 500'000;

// The score with the points added, held between 0 and MAX_SCORE.
int ScoreWith(int score, int points);

struct PlacementScore {
  int placement = 0;
  int clear = 0;

  bool operator==(const PlacementScore&) const = default;
};

// Keeps the combo streak and works out the points of each placement.
class ScoreComputer {
 public:
  // `onComboState` runs on every placement, once the streak is up to date.
  explicit ScoreComputer(Action onComboState = {}) : mOnComboState(std::move(onComboState)) {}

  PlacementScore ComputeScore(int shapeGridCount, int clearLines, GameType mode);
  void Reset();

  // The first clear of a streak is no combo yet, so this reads one less than was written.
  int CurCombo() const { return mCurCombo - 1; }
  void SetCurCombo(int counter) { mCurCombo = counter; }
  int GetOriginalCombo() const { return mCurCombo; }

  bool IsLastClearLines() const { return mIsLastClearLines; }
  void SetIsLastClearLines(bool isOpen) { mIsLastClearLines = isOpen; }
  int NotClearLinePutCount() const { return mNotClearLinePutCount; }
  void SetNotClearLinePutCount(int count) { mNotClearLinePutCount = count; }

  bool IsInComboGap() const { return CurCombo() >= 2 && mNotClearLinePutCount > 0; }

  static int GetClearLineFactor(int clearLines);
  static int ClearBoardScore();

 private:
  int mCurCombo = 0;
  bool mIsLastClearLines = false;
  int mNotClearLinePutCount = 0;
  Action mOnComboState;
};

}  // namespace Game::Scripts::Game::Core
