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
    for (int lines = 0; const int points : {0, 10, 20, 60, 120, 200, 300, 350, 400}) {
      EXPECT_EQ(ScoreComputer().ComputeScore(5, lines++, mode), PlacementScore(5, points));
    }
  }
}

TEST(ScoreComputer, AStreakMultipliesClassicPointsAndEndsAtTheThirdMiss) {
  EXPECT_THAT(ClearPoints(GameType::Normal, {1, 3, 0, 0, 1, 0, 0, 0, 1, 1}),
              ElementsAre(10, 120, 0, 0, 30, 0, 0, 0, 10, 20));
  EXPECT_THAT(ClearPoints(GameType::Adventure, {1, 3, 1}), ElementsAre(10, 60, 10));
}

TEST(ScoreComputer, TheListenerSeesTheStreakAfterEveryPlacement) {
  std::vector<std::pair<int, bool>> seen;
  ScoreComputer computer([&] { seen.emplace_back(computer.CurCombo(), computer.IsInComboGap()); });
  for (const int lines : {1, 1, 0, 1, 0}) computer.ComputeScore(1, lines, GameType::Normal);
  computer.Reset();
  computer.ComputeScore(1, 0, GameType::Normal);
  EXPECT_EQ(seen, (decltype(seen){
                      {0, false}, {1, false}, {1, false}, {2, false}, {2, true}, {-1, false}}));
}

}  // namespace
}  // namespace kelvadra
