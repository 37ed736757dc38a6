#include <set>

#include <gmock/gmock.h>

#include "rules/boards.h"

namespace kelvadra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

std::vector<int> Generate(const BoardCells& board, ControlIds ids,
                          const ShapeWeights& weights = shapePower) {
  BlockGenerator generator;
  generator.CopyCurGridMatrix(board, false);
  return generator.GenNewBlocksWithControlIDs(ids, weights);
}

// Every shape type that turns up in many deals.
std::set<int> EverDealt(const BoardCells& board, ControlIds ids, const ShapeWeights& weights) {
  std::set<int> types;
  for (int i = 0; i < 100; ++i) {
    for (const int type : Generate(board, ids, weights)) types.insert(type);
  }
  return types;
}

ShapeWeights Only(std::initializer_list<int> shapeTypes) {
  ShapeWeights weights{};
  for (const int type : shapeTypes) weights[type - 1] = 10;
  return weights;
}

// Of the large shapes, only diagonals and crosses fit between these cells.
const BoardCells LATTICE = Board({"#.#.#.#.#", ".#.#.#.#.", "#.#.#.#.#", ".#.#.#.#.", "#.#.#.#.#",
                                  ".#...#.#.", "#.#.#.#.#", ".#.#.#.#.", "#.#.#.#.#"});

TEST(ControlIds, TriplesOutsideTheRulesAreRefused) {
  const ControlIds invalid[] = {{102, 304, 102}, {304, 102, 304}, {304, 304, 202}, {303, 303, 301},
                                {303, 102, 102}, {305, 305, 102}, {202, 102, 102}, {301, 102, 102},
                                {102, 301, 102}, {102, 102, 303}, {102, 102, 9},   {102, 201, 102},
                                {0, 102, 102},   {102, -2, 102},  {102, 102, 111}, {102, 209, 102}};
  for (const ControlIds& ids : invalid) {
    EXPECT_FALSE(IsValidTriple(ids[0], ids[1], ids[2])) << testing::PrintToString(ids);
    EXPECT_THAT(Generate(LATTICE, ids), IsEmpty());
  }
  EXPECT_TRUE(IsValidTriple(304, 202, 208));
  EXPECT_TRUE(IsValidTriple(304, 304, 301));
}

TEST(ControlIds, CombinationStringsAreIntegersBetweenCommas) {
  EXPECT_EQ(ParseCombinationString("12,7, 3"), (std::vector{12, 7, 3}));
  for (const char* text : {"", "1,", ",1", "1,,2", "1 2", "x", "1.5", "99999999999"}) {
    EXPECT_EQ(ParseCombinationString(text), std::nullopt) << text;
  }
}

TEST(ControlSearch, OrderingExchangesAndSoDisturbsEqualCounts) {
  StatusList list;
  for (int index = 0; const int lines : {1, 1, 2, 1, 3}) {
    list[index++] = {
        .CanPutInBoard = true, .CanClear = true, .MaxClearCount = lines, .CanUse = true};
  }
  EXPECT_THAT(BlockGenerator().FindControlShapeListSingle(4, list, true),
              ElementsAre(4, 2, 0, 3, 1));
}

TEST(ControlSearch, OrderedIdsTakeTheBestClearAndTheOthersAny) {
  // The square clears both rows, and the domino only one.
  const BoardCells board = Board({"#######..", "#######..", "", "", "#"});
  EXPECT_THAT(EverDealt(board, {4, 103, 103}, Only({2, 14, 42})), ElementsAre(14, 42));
  EXPECT_THAT(EverDealt(board, {104, 103, 103}, Only({2, 14, 42})), ElementsAre(2, 14, 42));
}

TEST(ControlSearch, APieceThatEmptiesTheBoardComesFirstButNeverThreeTimes) {
  for (int i = 0; i < 20; ++i) {
    EXPECT_THAT(Generate(Board({"######..."}), {102, 102, 102}), Contains(7).Times(2));
  }
  EXPECT_THAT(Generate({}, {102, 102, 102}, Only({7})), IsEmpty());
}

TEST(ControlSearch, Id206LooksForAnEmptyBoardAtTheThirdPlaceOnlyAndWithoutTheFirstPick) {
  // Once the bar has cleared the short row, either block clears the others: the square exactly.
  const BoardCells board = Board({"", "", "#######..", "#######..", "", "", "", "####"});
  const ShapeWeights weights = Only({14, 41, 42, 44});
  EXPECT_THAT(EverDealt(board, {105, 206, 103}, weights), ElementsAre(14, 41, 42, 44));
  EXPECT_THAT(EverDealt(board, {103, 105, 206}, weights), ElementsAre(14, 41, 42));
}

TEST(ControlSearch, Id109DealsOneAwkwardShapeAtMost) {
  for (int i = 0; i < 50; ++i) {
    EXPECT_THAT(Generate({}, {109, 109, 109}, Only({7, 43, 44})),
                Contains(testing::AnyOf(43, 44)).Times(1));
  }
}

TEST(ControlSearch, ALookAheadAfterAPieceThatFitsNowhereHasNoCandidates) {
  EXPECT_THAT(Generate(LATTICE, {101, 102, 102}), SizeIs(3));
  for (const ControlIds& ids : {ControlIds{101, 202, 102}, {102, 101, 202}, {101, 102, 301}}) {
    EXPECT_THAT(Generate(LATTICE, ids), IsEmpty());
  }
  EXPECT_THAT(Generate({}, {1, 2, 3}), IsEmpty());
}

TEST(ControlSearch, AThirdEqualBestFitGivesWayToAPieceThatOnlyFitsWhenTheDealHasListedThose) {
  const BoardCells threeSlots = Board({"..#..#..#", "##.##.##.", "", "", "", "#.#.#.#.#"});
  const ShapeWeights weights = Only({2, 14});
  BlockGenerator generator;
  // A triple outside the rules lists the shapes before it is refused, as any other does.
  for (const ControlIds& earlier : {ControlIds{102, 102, 102}, {102, 102, 9}}) {
    SCOPED_TRACE(testing::PrintToString(earlier));
    for (int deal = 0; deal < 2; ++deal) {
      generator.CopyCurGridMatrix(threeSlots, false);
      EXPECT_THAT(generator.GenNewBlocksWithControlIDs({304, 304, 304}, weights), IsEmpty());
      generator.GenNewBlocksWithControlIDs(earlier, weights);
      EXPECT_THAT(generator.GenNewBlocksWithControlIDs({304, 304, 304}, weights),
                  UnorderedElementsAre(2, 2, 14));
    }
  }
}

TEST(ControlSearch, ASecondBestFitGivesWayWhenTheThirdPlaceCannotFollowIt) {
  // Both holes take the domino, which is also the only shape that clears.
  const BoardCells twoSlots = Board({"..#..####", "##.##", "", "", "", "", "#######.."});
  const ShapeWeights weights = Only({2, 42});
  EXPECT_THAT(Generate(twoSlots, {304, 304, 104}, weights), UnorderedElementsAre(2, 2, 42));
}

TEST(ControlSearch, BestFitsNeedAFillOfFifteen) {
  EXPECT_THAT(Generate(Board({"..#", "##", "", "########", "", "#"}), {304, 102, 102}), IsEmpty());
  EXPECT_THAT(Generate(Board({"..#", "##", "", "########", "", "##"}), {304, 102, 102}),
              Contains(2));
}

// The current board's status list records no position for a shape that the weighting leaves out,
// while a best fit may still be such a shape.
TEST(ControlSearch, ABestFitThatTheWeightingLeavesOutGivesALookAheadNothingToBuildOn) {
  const BoardCells hole = Board({".#", "..#", "##", "", "", "########.", "", "#"});
  EXPECT_THAT(Generate(hole, {304, 202, 102}, Only({2, 11})), Contains(11));
  EXPECT_THAT(Generate(hole, {304, 202, 102}, Only({2})), IsEmpty());
}

TEST(ControlSearch, AFailedPairFailsForTheRestOfItsDealOnly) {
  // Third IDs that find nothing on some board, or on any: unknown ones included.
  const std::vector<BoardCells> boards = BoardsFromPlay(500);
  for (const int third : {108, 208, 0, 99, 201, -1}) {
    SCOPED_TRACE(third);
    const auto board = std::ranges::find_if(boards, [&](const BoardCells& each) {
      return !Generate(each, {303, 303, 102}).empty() && Generate(each, {303, 303, third}).empty();
    });
    ASSERT_NE(board, boards.end());

    BlockGenerator generator;
    generator.CopyCurGridMatrix(*board, false);
    ASSERT_THAT(generator.GenNewBlocksWithControlIDs({303, 303, third}, shapePower), IsEmpty());
    EXPECT_THAT(generator.GenNewBlocksWithControlIDs({303, 303, 102}, shapePower), IsEmpty());
    generator.CopyCurGridMatrix(*board, false);
    EXPECT_THAT(generator.GenNewBlocksWithControlIDs({303, 303, 102}, shapePower), SizeIs(3));
  }
}

// Each shape that fits on this board without clearing a line plugs a small hole, and there is a
// pair of which the second piece clears the first away.
const BoardCells PLUGGED = Board({"###..####", "#.#####.#", ".##.#####", ".####.##.", "##.######",
                                  ".#######.", "..###..##", "..####.##", ".#####.##"});

TEST(ControlSearch, APairsThirdPieceUnder109RefusesHolePluggersOnlyOnceTheDealHasListedThem) {
  BlockGenerator generator;
  // The unknown 9 has the triple refused, but only after the pluggers are listed.
  for (const ControlIds& earlier : {ControlIds{109, 102, 102}, {109, 102, 9}}) {
    SCOPED_TRACE(testing::PrintToString(earlier));
    for (int deal = 0; deal < 20; ++deal) {
      generator.CopyCurGridMatrix(PLUGGED, false);
      ASSERT_EQ(generator.CurFillPercent(), 74);
      EXPECT_THAT(generator.GenNewBlocksWithControlIDs({303, 303, 109}, shapePower), SizeIs(3));

      generator.CopyCurGridMatrix(PLUGGED, false);
      EXPECT_THAT(generator.GenNewBlocksWithControlIDs(earlier, shapePower), IsEmpty());
      EXPECT_THAT(generator.GenNewBlocksWithControlIDs({303, 303, 109}, shapePower), IsEmpty());
    }
  }
}

}  // namespace
}  // namespace kelvadra
