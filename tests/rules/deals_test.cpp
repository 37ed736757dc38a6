/*
 * Checks how the generator gets from a player's state to a set of pieces: which table row it
 * takes, which combination of that row's run it deals, and what it deals when these fail. The
 * fixture fills a small table in which the reported combination gives the chosen row away. One
 * generator lives through a whole test, so a run begun by one deal goes on in the next until it is
 * used up or reset. Deals are random, so what depends on chance is checked over many of them.
 */
#include <set>

#include <gmock/gmock.h>

#include "foundation/log_manager.h"
#include "rules/boards.h"
#include "support/captured_log.h"

namespace kelvadra {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// Compares the shape alone and leaves the gem open; takes a plain type or a matcher.
auto OfType(auto matcher) { return Field(&ShapeContent::shapeType, matcher); }

// Combinations 1 to 9 are always met, so the one that a deal reports shows which row it took.
class Deals : public testing::Test {
 protected:
  static constexpr int NEVER_MET = 10;

  Deals() {
    for (int id = 1; id < NEVER_MET; ++id) mTable.BlockcombinationById.Set({id, 102, 102, 102});
    // 101 asks for a shape that fits nowhere, and on boards as empty as the ones used with it
    // there is none.
    mTable.BlockcombinationById.Set({NEVER_MET, 101, 101, 101});
  }

  // Rows get rising IDs in the order in which they are added. The default ranges hold any state,
  // with -1 for no upper end; an upper end itself is outside its range.
  void AddRow(int controlType, std::vector<std::string> run, std::vector<int> best = {0, -1},
              std::vector<int> score = {0, -1}, std::vector<int> fill = {0, 101}) {
    const int id = std::ssize(mTable.GetBlockgenarrayconfig());
    mTable.BlockgenarrayconfigById.Set(
        {id, best, controlType, score, fill, {}, {}, run, {0, 0, 1}});
  }

  void AddLevel(int targetType, std::vector<int> fillings, std::vector<int> limits) {
    mTable.EventlevelById.Set(
        {.Id = 1001, .TargetType = targetType, .DiffParam = fillings, .TargetPercent = limits});
  }

  // Gives nothing when the deal fell back to simple pieces. Each call also moves the current run
  // on by one.
  std::optional<int> Met(NormalDealState player, const BoardCells& board = {}) {
    mGenerator.GenNewBlocksInNormalGame(board, player, mTable);
    return mGenerator.LastCombinationId();
  }

  Table mTable;
  BlockGenerator mGenerator;
};

TEST_F(Deals, TheFirstRowThatHoldsThePlayersStateIsTaken) {
  AddRow(1, {"1"}, {1000, -1}, {0, 200});
  AddRow(1, {"2"}, {0, -1}, {0, -1}, {0, 9});
  AddRow(1, {"4"}, {0, -1}, {100, -1});
  AddRow(2, {"5"});
  // 8 of 81 cells are 9 percent when rounded down, just outside the second row's range of 0 to 9.
  const BoardCells ninePercent = Board({"########"});

  EXPECT_EQ(Met({.score = 199, .lastMaxScore = 1000}), 1);
  EXPECT_EQ(Met({.score = 200, .lastMaxScore = 1000}), 2);
  // The row's first range looks at lastMaxScore: 999 misses the first row, whatever maxScore says.
  EXPECT_EQ(Met({.maxScore = 5000, .lastMaxScore = 999}), 2);
  EXPECT_EQ(Met({.score = 100}, ninePercent), 4);
  // No row holds this state, and the deal then takes combination 3, which no row lists.
  EXPECT_EQ(Met({.score = 99}, ninePercent), 3);
  EXPECT_EQ(Met({.controlType = 2}), 5);
}

TEST_F(Deals, TheLastStretchBeforeTheRecordIsType4) {
  AddRow(1, {"1"});
  AddRow(4, {"4"});
  // Each case is score, best score and expected row. Below a best of 1800 the stretch opens 300
  // points short, at 1500; below 2000 it opens 500 short. So a score of 1500 is inside for 2000
  // but not yet for 1999, and reaching the record ends it.
  const std::array<int, 3> cases[] = {{1499, 1800, 1}, {1500, 1800, 4}, {1799, 1800, 4},
                                      {1800, 1800, 1}, {1500, 1999, 1}, {1500, 2000, 4},
                                      {1999, 2500, 1}};
  for (const auto& [score, best, expected] : cases) {
    EXPECT_EQ(Met({score, best}), expected) << score << " of " << best;
  }
}

TEST_F(Deals, HardShapesComeOnlyFromABestScoreOf1500) {
  const auto hardShapesDealt = [&](int maxScore) {
    int count = 0;
    for (int i = 0; i < 50; ++i) {
      for (const auto& piece : mGenerator.GenNewBlocksInNormalGame({}, {0, maxScore}, mTable)) {
        // A shape is hard if the easy weights give it 0. Types count from 1, the weights from 0.
        count += shapePower_easy[piece.shapeType - 1] == 0;
      }
    }
    return count;
  };
  EXPECT_EQ(hardShapesDealt(1499), 0);
  EXPECT_GT(hardShapesDealt(1500), 0);
}

TEST_F(Deals, ARunIsPlayedOutWhateverChangesUntilANewGame) {
  AddRow(1, {"1", "10,2", "4"});
  AddRow(2, {"5"});
  EXPECT_EQ(Met({}), 1);
  mGenerator.GenNewBlocksInRevive({});
  // The run of the first row goes on although the type has changed and a revive came between. 10
  // is never met, so its second entry yields 2.
  EXPECT_EQ(Met({.controlType = 2}), 2);
  // Drops the run with its "4" still to come, so the next deal looks for a row again and finds
  // that of type 2.
  mGenerator.ResetGenerator();
  EXPECT_EQ(Met({.controlType = 2}), 5);
}

TEST_F(Deals, MalformedStringsAndMissingRowsAreLoggedAndPassedOver) {
  OrvantelLog::enabled = true;
  const CapturedLog log;
  AddRow(1, {"1,,2", "77,6"});
  // One deal gets past both faults: the malformed entry is skipped, then 77 has no row and 6 is
  // taken.
  EXPECT_EQ(Met({}), 6);
  EXPECT_THAT(log.lines, Contains(HasSubstr("1,,2")));
  EXPECT_THAT(log.lines, Contains(HasSubstr("no combination 77")));
  // The switch is shared by all tests, so it has to be put back.
  OrvantelLog::enabled = false;
}

TEST_F(Deals, UnmetCombinationsFallBackToSimplePieces) {
  AddRow(1, {"10"});
  const auto simple = OfType(AnyOf(1, 2, 3, 6, 7));
  for (int i = 0; i < 10; ++i) {
    EXPECT_THAT(mGenerator.GenNewBlocksInNormalGame({}, {}, mTable),
                ElementsAre(simple, simple, simple));
    EXPECT_EQ(mGenerator.LastCombinationId(), std::nullopt);
  }
}

TEST_F(Deals, AdventureRowsFollowTheProgressAndTheType) {
  // Two limits part the progress into three fillings: up to 30 takes 5, from 31 takes 6, and 61 is
  // past the second limit and takes 7.
  AddLevel(1, {5, 6, 7}, {30, 60});
  for (const int filling : {5, 6, 7}) {
    mTable.EventgenconfigById.Set(
        {filling, filling, 101, {0, 101}, {}, {}, {}, {filling}, {0, 0, 0, 1}});
  }
  // The last case has a type without a row and ends at combination 3.
  const std::array<int, 3> cases[] = {{30, 101, 5}, {31, 101, 6}, {61, 101, 7}, {30, 102, 3}};
  for (const auto& [progress, type, expected] : cases) {
    mGenerator.GenNewBlocksInAdventureGame({}, {1001, progress, type}, mTable);
    EXPECT_EQ(mGenerator.LastCombinationId(), expected) << progress;
  }
}

TEST_F(Deals, ABadOrMissingLevelDealsThreeFixedPieces) {
  // Two fillings go with one limit, so a second limit makes the level bad; 1002 is not in the
  // table at all.
  AddLevel(1, {1, 2}, {50, 80});
  for (const int level : {1001, 1002}) {
    EXPECT_THAT(mGenerator.GenNewBlocksInAdventureGame({}, {level}, mTable),
                ElementsAre(ShapeContent{2}, ShapeContent{3}, ShapeContent{4}));
  }
}

TEST_F(Deals, GemsAreOfferedWhileTheyAreNeededAndTheBoardHoldsFewToSpare) {
  // Cyan is a target with nothing left to collect, so only red gems may turn up.
  const TargetInfo targets[] = {{GridType::CyanGem, 0}, {GridType::RedGem, 3}};
  const auto redGemsIn300Pieces = [&](const BoardCells& board) {
    int count = 0;
    for (int i = 0; i < 100; ++i) {
      for (const ShapeContent& piece :
           mGenerator.GenNewBlocksInAdventureGame(board, {1001, 0, 101, targets}, mTable)) {
        EXPECT_THAT(piece.gemType, AnyOf(GridType::RedGem, GridType::None));
        count += piece.gemType == GridType::RedGem;
      }
    }
    return count;
  };
  AddLevel(2, {1, 2}, {50});
  EXPECT_EQ(redGemsIn300Pieces(Board({"RRRRRR"})), 0);
  // About 95 in 100 pieces carry a gem as long as the board holds 5 for a need of 3; with 6 there
  // are none.
  EXPECT_NEAR(redGemsIn300Pieces(Board({"RRRRR"})), 285, 12);
  // Replaces level 1001 by one of another target type, which offers no gems even though the
  // targets still ask for them.
  AddLevel(1, {1, 2}, {50});
  EXPECT_EQ(redGemsIn300Pieces({}), 0);
}

TEST_F(Deals, AReviveHoldsAPieceThatClearsOrElseThreeSingleCells) {
  std::set<int> slotsOfTheBar;
  for (int i = 0; i < 30; ++i) {
    // The gap of three takes the bar exactly, so the bar is the piece that clears.
    const std::vector<ShapeContent> pieces = mGenerator.GenNewBlocksInRevive(Board({"###...###"}));
    ASSERT_THAT(pieces, Contains(ShapeContent{7}));
    EXPECT_THAT(pieces, Each(OfType(AnyOf(1, 2, 3, 6, 7))));
    // Collects where the bar lies, as it must turn up in each of the three slots over the 30
    // deals.
    slotsOfTheBar.insert(std::ranges::find(pieces, ShapeContent{7}) - pieces.begin());
  }
  EXPECT_THAT(slotsOfTheBar, ElementsAre(0, 1, 2));
  // Six cells are missing from this row, more than a simple piece can fill, so nothing clears.
  EXPECT_EQ(mGenerator.GenNewBlocksInRevive(Board({"###"})), std::vector(3, ShapeContent{1}));
}

}  // namespace
}  // namespace kelvadra
