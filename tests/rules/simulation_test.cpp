/*
 * Holds the generator's simulation against the plain one on thousands of boards, some from play
 * and some filled at random. Where ties are drawn, Seeded resets the shared random generator
 * before each side runs, so both draw the same numbers. Counters at the end make sure that the
 * rarer cases came up. Two further tests check a placement with conditions and the choice among
 * best fits on small hand-made inputs.
 */
#include <gmock/gmock.h>

#include "rules/boards.h"
#include "rules/plain_rules.h"

namespace kelvadra {
namespace {

// Play never leaves a line full and seldom crowds the board, but a level layout may do both.
std::vector<GridMatrix> PlayedAndScatteredBoards(int played, int scattered) {
  std::vector<GridMatrix> boards;
  for (const BoardCells& board : BoardsFromPlay(played)) boards.push_back(Occupied(board));
  // A fixed seed gives the same scattered boards in every run.
  Random random(7);
  for (int i = 0; i < scattered; ++i) {
    GridMatrix& board = boards.emplace_back();
    for (const Vec2i cell : ~GridMatrix()) {
      // The fill chance climbs from 0 to 100 percent and starts over, so board 0 is empty and
      // board 100 is full, as rolls go from 0 to 99.
      if (random.Range(0, 100) < i % 101) board.Set(cell.y, cell.x);
    }
  }
  return boards;
}

// Takes a callable rather than a finished list, because the computation must start after the
// seeding.
StatusList Seeded(int seed, auto compute) {
  SeedRandom(seed);
  return compute();
}

TEST(Simulation, StatusListsAgreeWithThePlainVersion) {
  int emptying = 0;
  for (int i = 0; const GridMatrix board : PlayedAndScatteredBoards(2000, 500)) {
    SCOPED_TRACE(++i);
    const plain::Matrix matrix = plain::ToMatrix(board);
    const ShapeWeights& weights = i % 4 == 0 ? shapePower_easy : shapePower;
    const StatusList list =
        Seeded(i, [&] { return BlockGenerator::CalAllShapeStatus(board, weights); });
    ASSERT_EQ(list, Seeded(i, [&] { return plain::AllStatus(matrix, weights); }));
    // No seeding is needed, since the plain version of this one draws nothing. The least line
    // count cycles through 0, 1 and 2.
    ASSERT_EQ(BlockGenerator::CalAllShapeStatusSpecial(board, weights, i % 3),
              plain::AllStatusSpecial(matrix, weights, i % 3));
    emptying += std::ranges::any_of(list, &ShapeStatus::CanClearBoard);
  }
  EXPECT_GT(emptying, 0);
}

TEST(Simulation, SinglePlacementsAgreeWithThePlainVersion) {
  for (int i = 0; const GridMatrix board : PlayedAndScatteredBoards(2000, 1000)) {
    SCOPED_TRACE(++i);
    const CatalogueShape& shape = shapeList[i % SHAPE_COUNT];
    GridMatrix fitting;
    bool clears = false;
    for (const plain::Trial& trial : plain::Trials(plain::ToMatrix(board), shape)) {
      ASSERT_EQ(BlockGenerator::TryPutInShapeResult(board, shape, trial.position), trial.result);
      ASSERT_EQ(plain::ToMatrix(BlockGenerator::PutInShapeResult(board, shape, trial.position)),
                trial.after);
      fitting.Set(trial.position.y, trial.position.x);
      clears |= trial.result.ClearRowColumnsCount > 0;
    }
    // These are the positions where the shape stays on the board but hits a filled cell; they must
    // give the default result.
    for (const Vec2i position : shape.positions - fitting) {
      ASSERT_EQ(BlockGenerator::TryPutInShapeResult(board, shape, position),
                PutInShapeResultClass());
    }
    ASSERT_EQ(BlockGenerator::TryShapePutInBoardResultSimple(board, shape),
              PutInShapeResultSimpleClass(!fitting.IsEmpty(), clears));
    // One clearing placement anywhere empties the whole list, including the positions that clear
    // nothing.
    ASSERT_EQ(BlockGenerator::Get303And305ShapePutPosList(board, shape),
              clears ? GridMatrix() : fitting);
  }
}

TEST(Simulation, BestFitsAgreeWithThePlainVersion) {
  int exact = 0, inBands = 0;
  for (int i = 0; const GridMatrix board : PlayedAndScatteredBoards(3000, 1000)) {
    SCOPED_TRACE(++i);
    // Seeded because the choice of which cross-lines to block in a band may need a draw.
    const StatusList list = Seeded(i, [&] { return BlockGenerator::Cal304ShapeStatus(board); });
    ASSERT_EQ(list, Seeded(i, [&] { return plain::BestFitStatus(plain::ToMatrix(board)); }));
    if (std::ranges::none_of(list, &ShapeStatus::CanUse)) continue;
    // Only an exact fill sets CanClearBoard, which tells the two stages of the search apart.
    ++(std::ranges::any_of(list, &ShapeStatus::CanClearBoard) ? exact : inBands);
  }
  EXPECT_GT(exact, 100);
  EXPECT_GT(inBands, 100);
}

TEST(Simulation, ACheckedPlacementMustClearEnoughLinesAndEnoughOfTheEarlierPiece) {
  // The bar completes the top row, in which lies half of the upright domino at the left.
  const GridMatrix board = Occupied(Board({"######...", "#"}));
  // With the last argument true the whole earlier piece must be gone; with false one of its cells
  // is enough. A null piece drops that condition.
  const auto passes = [&](Vec2i position, int lines, const CatalogueShape* earlier, bool all) {
    return BlockGenerator::TryPutInShapeResultWithCheckData(board, ShapeOfType(7), position, lines,
                                                            earlier, {0, 0}, all);
  };
  EXPECT_TRUE(passes({6, 5}, 0, nullptr, true));
  EXPECT_FALSE(passes({5, 0}, 0, nullptr, false));
  EXPECT_FALSE(passes({6, 0}, 2, nullptr, false));
  EXPECT_TRUE(passes({6, 0}, 1, &ShapeOfType(3), false));
  // The upright domino loses its cell in row 0 but keeps the one in row 1, so it passes only when
  // a part is enough. The flat one below lies wholly in the cleared row.
  EXPECT_FALSE(passes({6, 0}, 1, &ShapeOfType(3), true));
  EXPECT_TRUE(passes({6, 0}, 1, &ShapeOfType(2), true));
  // Nothing is cleared here, so no cell of the earlier piece goes, and even the weaker condition
  // fails.
  EXPECT_FALSE(passes({6, 5}, 0, &ShapeOfType(2), false));
}

TEST(Simulation, TheFillRoundsDownAndTakesBlockedCellsForFree) {
  BlockGenerator generator;
  generator.CopyCurGridMatrix(Board({"########", "#######R", "xxxxxxxxx"}), false);
  // 16 taken cells of 81 make 19.75 percent, hence 19. Counting the nine blocked cells as taken
  // would give 30.
  EXPECT_EQ(generator.CurFillPercent(), 19);
}

TEST(BestFit, TheChoicePrefersAnExactFillThenLinesThenSize) {
  struct Candidate {
    int shapeType, lines;
    bool isExact = false;
  };
  // The expected number is a place in the candidate list, not a shape type. In the third case both
  // leaders clear one line, and type 7 wins over type 2 by size.
  const std::pair<std::vector<Candidate>, int> cases[] = {
      {{{7, 3}, {41, 0, true}}, 1},
      {{{7, 1}, {2, 2}, {23, 1}}, 1},
      {{{2, 1}, {7, 1}, {37, 0}}, 1},
      {{{7, 0}, {23, 0}, {37, 0}, {2, 0}}, 2},
      {{}, -1},
  };
  for (const auto& [candidates, expected] : cases) {
    StatusList list;
    std::vector<int> indexes;
    for (const auto& [shapeType, lines, isExact] : candidates) {
      list[indexes.emplace_back(shapeType - 1)] = {true, true, lines, isExact};
    }
    // Repeated so that a choice left to chance would show up.
    for (int i = 0; i < 20; ++i) {
      EXPECT_EQ(BlockGenerator::FindBest304Shape(list, indexes), expected);
    }
  }
}

}  // namespace
}  // namespace kelvadra
