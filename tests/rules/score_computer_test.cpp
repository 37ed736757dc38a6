/*
 * Checks the points for cleared lines, the streak that multiplies them and the limits of both. A
 * ScoreComputer carries the streak from one ComputeScore call to the next, so the order of moves
 * matters and tests without a streak use a fresh object.
 */
#include "puzzle/board/score_computer.h"

#include <gmock/gmock.h>

namespace kelvadra {
namespace {

using testing::ElementsAre;

std::vector<int> ClearPoints(GameType mode, std::initializer_list<int> linesPerMove) {
  ScoreComputer computer;
  std::vector<int> points;
  for (const int lines : linesPerMove)
    points.push_back(computer.ComputeScore(4, lines, mode).clear);
  return points;
}

TEST(ScoreComputer, AFirstClearScoresAlikeInBothModes) {
  for (const GameType mode : {GameType::Normal, GameType::Adventure}) {
    // The list index is the number of lines, 0 to 8. A new computer for each call keeps a streak
    // from building up.
    for (int lines = 0; const int points : {0, 10, 20, 60, 120, 200, 300, 350, 400}) {
      EXPECT_EQ(ScoreComputer().ComputeScore(5, lines++, mode), PlacementScore(5, points));
    }
  }
}

TEST(ScoreComputer, AStreakMultipliesClassicPointsAndEndsAtTheThirdMiss) {
  // The second clear doubles 60 to 120. Two misses keep the streak, so the next clear gives 3 * 10
  // = 30; three misses end it, and the following one gives 10 again.
  EXPECT_THAT(ClearPoints(GameType::Normal, {1, 3, 0, 0, 1, 0, 0, 0, 1, 1}),
              ElementsAre(10, 120, 0, 0, 30, 0, 0, 0, 10, 20));
  EXPECT_THAT(ClearPoints(GameType::Adventure, {1, 3, 1}), ElementsAre(10, 60, 10));
}

TEST(ScoreComputer, TheListenerSeesTheStreakAfterEveryPlacement) {
  std::vector<std::pair<int, bool>> seen;
  // The lambda refers to the computer it is handed to, which works because it runs only once
  // placements are scored.
  ScoreComputer computer([&] { seen.emplace_back(computer.CurCombo(), computer.IsInComboGap()); });
  for (const int lines : {1, 1, 0, 1, 0}) computer.ComputeScore(1, lines, GameType::Normal);
  computer.Reset();
  computer.ComputeScore(1, 0, GameType::Normal);
  // A miss at combo 1 is no gap yet, but one at combo 2 is. Six entries for six placements show
  // that Reset does not call the listener.
  EXPECT_EQ(seen, (decltype(seen){
                      {0, false}, {1, false}, {1, false}, {2, false}, {2, true}, {-1, false}}));
}

// A save holds a game at the limits, so play must be able to go on from there.
TEST(ScoreComputer, TheStreakAndTheScoreStopAtTheLimitsThatASaveHolds) {
  ScoreComputer missing;
  missing.SetIsLastClearLines(true);
  missing.SetNotClearLinePutCount(MAX_COUNT);
  EXPECT_EQ(missing.ComputeScore(1, 0, GameType::Normal).clear, 0);
  EXPECT_EQ(missing.NotClearLinePutCount(), MAX_COUNT);
  ScoreComputer clearing;
  clearing.SetCurCombo(MAX_COUNT);
  clearing.SetIsLastClearLines(true);
  // A clear at the limit is still multiplied by MAX_COUNT, not by one more.
  EXPECT_EQ(clearing.ComputeScore(1, 1, GameType::Normal).clear, MAX_COUNT * 10);
  EXPECT_EQ(clearing.GetOriginalCombo(), MAX_COUNT);

  // Sums are held between 0 and MAX_SCORE: 10 below the limit plus 4 stays exact, while 3 - 5
  // gives 0.
  for (const auto& [score, points, sum] : {std::tuple{MAX_SCORE, 5'000'313, MAX_SCORE},
                                           {MAX_SCORE - 10, 4, MAX_SCORE - 6},
                                           {MAX_SCORE - 10, 1'500'000'000, MAX_SCORE},
                                           {3, -5, 0}}) {
    EXPECT_EQ(ScoreWith(score, points), sum) << score << " + " << points;
  }
}

}  // namespace
}  // namespace kelvadra
