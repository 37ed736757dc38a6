/*
 * Checks the generator's two-piece deals under ids 303 and 305 against a brute-force search over
 * the plain simulation. Each search walks shape types and positions in a fixed order and returns
 * the first pair that meets its rule, or an empty list. The tests load the same board into a
 * generator, deal, and require that set and pair are empty together and that the set contains the
 * pair. The last test looks at the third piece dealt beside a 303 pair.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "rules/boards.h"
#include "rules/plain_rules.h"

namespace kelvadra {
namespace {

using plain::Matrix;
using plain::Trial;

// None when the shape could clear a line somewhere.
std::vector<Trial> QuietTrials(const Matrix& board, int type) {
  std::vector<Trial> trials = plain::Trials(board, ShapeOfType(type));
  const auto clears = [](const Trial& trial) { return trial.result.ClearRowColumnsCount > 0; };
  // An empty result has three causes: the shape has no weight, it fits nowhere, or one of its
  // placements clears a line. A single clearing trial discards the quiet ones too.
  if (shapePower[type - 1] < 1 || std::ranges::any_of(trials, clears)) trials.clear();
  return trials;
}

// Looks up a piece's cells on the board after the next piece, so 0 means it was cleared whole and
// the shape's cellCount means it was not touched.
int CellsLeft(int type, Vec2i position, const Matrix& board) {
  return std::ranges::count_if(plain::CellsOf(ShapeOfType(type), position),
                               [&](Vec2i cell) { return board[cell.y][cell.x] == 1; });
}

// The second piece's box must span the first's in rows or in columns. With the first at row 3, two
// high, and the second at row 2, three high, 2 <= 3 and 5 >= 5 hold, so the rows are covered.
bool ClosesPair(const Trial& first, int firstType, const Trial& second, int secondType) {
  const CatalogueShape &a = ShapeOfType(firstType), &b = ShapeOfType(secondType);
  const Vec2i p = first.position, q = second.position;
  const bool covers = (q.y <= p.y && q.y + b.height >= p.y + a.height) ||
                      (q.x <= p.x && q.x + b.width >= p.x + a.width);
  return covers && second.result.ClearRowColumnsCount >= 2 &&
         CellsLeft(firstType, p, second.after) == 0;
}

// The first type counts up from 7 and the second down from the last, so the loop order decides
// which of several pairs wins. A first type with more than 7 quiet placements is skipped.
std::vector<int> FirstClearingPair(const Matrix& board) {
  for (int a = 7; a <= SHAPE_COUNT; ++a) {
    const std::vector<Trial> openings = QuietTrials(board, a);
    if (openings.size() > 7) continue;
    for (const Trial& first : openings) {
      for (int b = SHAPE_COUNT; b >= 2; --b) {
        for (const Trial& second : plain::Trials(first.after, ShapeOfType(b))) {
          if (shapePower[b - 1] >= 1 && ClosesPair(first, a, second, b)) return {a, b};
        }
      }
    }
  }
  return {};
}

std::vector<int> FirstRoomMakingPair(const Matrix& board) {
  std::vector<int> quiet, stranded;
  for (int type = 2; type <= SHAPE_COUNT; ++type) {
    if (!QuietTrials(board, type).empty()) quiet.push_back(type);
    // Stranded shapes are weighted ones from type 33 up with no place on the starting board; the
    // pair has to make room for one of them.
    if (type >= 33 && shapePower[type - 1] >= 1 &&
        plain::Trials(board, ShapeOfType(type)).empty()) {
      stranded.push_back(type);
    }
  }
  for (const int a : quiet) {
    const std::vector<Trial> openings = QuietTrials(board, a);
    if (stranded.empty() || openings.size() < 3 || openings.size() > 5) continue;
    for (const Trial& first : openings) {
      for (const int b : quiet) {
        // A type that is quiet on the starting board may still clear lines here, because the first
        // piece now lies on it.
        for (const Trial& second : plain::Trials(first.after, ShapeOfType(b))) {
          const auto fits = [&](int c) {
            return !plain::Trials(second.after, ShapeOfType(c)).empty();
          };
          if (CellsLeft(a, first.position, second.after) < ShapeOfType(a).cellCount &&
              std::ranges::any_of(stranded, fits)) {
            return {a, b};
          }
        }
      }
    }
  }
  return {};
}

TEST(Patterns, TheFirstPairInScanOrderIsDealtWheneverThereIsOne) {
  const std::tuple<ControlIds, int, decltype(&FirstClearingPair)> patterns[] = {
      {{303, 303, 102}, 20, FirstClearingPair}, {{305, 305, 305}, 30, FirstRoomMakingPair}};
  for (const auto& [ids, leastFill, findPair] : patterns) {
    int met = 0;
    for (const BoardCells& board : BoardsFromPlay(200)) {
      BlockGenerator generator;
      generator.CopyCurGridMatrix(board, false);
      const std::vector<int> set = generator.GenNewBlocksWithControlIDs(ids, shapePower);
      std::vector<int> pair;
      if (generator.CurFillPercent() >= leastFill)
        pair = findPair(plain::ToMatrix(Occupied(board)));
      // Below the least fill the pair stays empty, so the deal must be empty too. An empty pair
      // would satisfy the superset check whatever was dealt.
      ASSERT_EQ(set.empty(), pair.empty()) << ids[0];
      // IsSupersetOf wants a separate element for each expected one, so a pair of equal types must
      // be dealt twice.
      ASSERT_THAT(set, testing::IsSupersetOf(pair)) << ids[0];
      met += !set.empty();
    }
    EXPECT_GE(met, 10) << ids[0];
  }
}

// What a pair's third piece may be under 109: a shape that fits and clears nothing, and, once the
// deal has listed the shapes that plug a small hole, none of those.
std::vector<int> QuietThirds(const Matrix& board, bool refusesPlugs) {
  std::vector<int> types;
  for (int type = 1; type <= SHAPE_COUNT; ++type) {
    if (QuietTrials(board, type).empty()) continue;
    if (!refusesPlugs || !plain::PlugsSmallHole(board, ShapeOfType(type))) types.push_back(type);
  }
  return types;
}

TEST(Patterns, APairsThirdPieceUnder109KnowsOfHolesOnlyWhenAnEarlierCallOfTheDealListedThem) {
  for (const bool isListed : {false, true}) {
    SCOPED_TRACE(isListed);
    int met = 0, plugs = 0;
    for (const BoardCells& board : BoardsFromPlay(300)) {
      BlockGenerator generator;
      generator.CopyCurGridMatrix(board, false);
      // The returned set is dropped; the call counts only for what it leaves in the generator.
      if (isListed) generator.GenNewBlocksWithControlIDs({109, 102, 102}, shapePower);
      std::vector<int> set = generator.GenNewBlocksWithControlIDs({303, 303, 109}, shapePower);

      const Matrix matrix = plain::ToMatrix(Occupied(board));
      const std::vector<int> thirds = QuietThirds(matrix, isListed);
      std::vector<int> pair;
      // With no allowed third piece the whole deal must be empty, even where a pair exists.
      if (generator.CurFillPercent() >= 20 && !thirds.empty()) pair = FirstClearingPair(matrix);
      ASSERT_EQ(set.empty(), pair.empty());
      if (set.empty()) continue;
      ASSERT_THAT(set, testing::IsSupersetOf(pair));
      // Removes one copy per member, which the assertion above guarantees to be there. A set {8,
      // 8, 20} with the pair {8, 20} leaves 8 as the third piece.
      for (const int type : pair) set.erase(std::ranges::find(set, type));
      ASSERT_THAT(thirds, testing::Contains(set.front()));
      ++met;
      plugs += plain::PlugsSmallHole(matrix, ShapeOfType(set.front()));
    }
    EXPECT_GE(met, 10);
    // Unlisted deals must include a plug at least once, or the two rounds would show no
    // difference.
    EXPECT_EQ(plugs > 0, !isListed);
  }
}

}  // namespace
}  // namespace kelvadra
