/*
 * Checks how the difficulty types move with a player's results. The first two tests set the
 * counters directly and run one check per table row, which pins the thresholds and chances. The
 * last two go through the calls that count rounds, wins and losses, and so show how counting and
 * checking work together. Types 1 to 3 are the normal ones and 101 to 103 the event ones; a change
 * of the normal type can also move the event type.
 */
#include <gmock/gmock.h>

#include "foundation/time_tool.h"
#include "frame/user_proxy.h"
#include "support/test_engine.h"

namespace kelvadra {
namespace {

class Difficulty : public testing::Test {
 protected:
  TestEngine test;
  UserProxy user{{}};
};

TEST_F(Difficulty, TheNormalTypeFollowsStagnationAndLowScores) {
  constexpr int NEVER = -1;
  struct Case {
    int type, hoursSinceBest, roundsSinceBest, lowRounds, normal, event;
  };
  // The rows stand on both sides of each threshold: 48 and 49 hours, 14 and 15 rounds, 9 and 10
  // low rounds. Low rounds win over stagnation, so 15 rounds with 10 low ones give type 3. Type 3
  // falls back to 1 even after 99 hours. The event type becomes 102 where the normal type rises to
  // 2 or 3, and stays 101 where it holds or falls.
  const Case cases[] = {
      {1, NEVER, 14, 9, 1, 101}, {1, 48, 0, 0, 1, 101},  {1, 49, 0, 0, 2, 102},
      {1, 1, 15, 0, 2, 102},     {1, 1, 0, 10, 3, 102},  {1, 1, 15, 10, 3, 102},
      {2, 49, 0, 0, 2, 101},     {2, 1, 15, 0, 2, 101},  {2, 48, 14, 0, 1, 101},
      {2, 1, 0, 10, 3, 102},     {3, 99, 99, 9, 1, 101}, {3, 1, 0, 10, 3, 101},
      {0, 99, 99, 99, 1, 101},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    const std::int64_t then = TimeTool::GetCurTimeStamp() - c.hoursSinceBest * 3600;
    user.SetDynamicControlTypeNormal(c.type);
    user.SetDynamicControlTypeEvent(101);
    // A stamp of 0 means that no best was ever set. It must not count as stagnation, however long
    // ago 0 lies.
    user.SetLastBreakTimeStamp(c.hoursSinceBest == NEVER ? 0 : then);
    user.SetNotBreakRoundCount(c.roundsSinceBest);
    user.SetLessScoreRoundCount(c.lowRounds);
    user.CheckDynamicControlTypeNormalChange();
    EXPECT_EQ(user.DynamicControlTypeNormal(), c.normal);
    EXPECT_EQ(user.DynamicControlTypeEvent(), c.event);
  }
}

TEST_F(Difficulty, TheAdventureTypeFollowsStreaksWithTheirChances) {
  struct Case {
    int type, losses, wins;
    std::vector<int> range;
    int next;
    double chance = 1;
  };
  // Within the range {2, 5} the chance is 1 / (5 - losses + 1): 1/4 at two losses, 1/3 at three
  // and certain from five. Wins follow the same rule from 4 to 7. A range without exactly two
  // numbers switches the losses off, and wins are looked at before losses. One win ends 102, one
  // loss ends 103, and an unknown type becomes 101.
  const Case cases[] = {
      {101, 1, 0, {2, 5}, 101},
      {101, 2, 0, {2, 5}, 102, 0.25},
      {101, 3, 0, {2, 5}, 102, 1.0 / 3},
      {101, 5, 0, {2, 5}, 102},
      {101, 6, 0, {2, 5}, 102},
      {101, 9, 0, {}, 101},
      {101, 9, 0, {2, 5, 6}, 101},
      {101, 0, 3, {}, 101},
      {101, 0, 4, {}, 103, 0.25},
      {101, 0, 6, {}, 103, 0.5},
      {101, 0, 7, {}, 103},
      {101, 9, 8, {2, 5}, 103},
      {102, 9, 0, {2, 5}, 102},
      {102, 0, 1, {}, 101},
      {103, 0, 9, {}, 103},
      {103, 1, 0, {2, 5}, 101},
      {7, 9, 9, {2, 5}, 101},
  };
  for (const Case& c : cases) {
    user.SetEventLoseRoundCount(c.losses);
    user.SetEventWinRoundCount(c.wins);
    // A certain outcome must come in all 30 trials, with no tolerance. For the others, 1000 trials
    // at a chance of 0.5 have a standard deviation of about 0.016, and 0.04 leaves room for that.
    const int trials = c.chance == 1 ? 30 : 1000;
    double hits = 0;
    for (int trial = 0; trial < trials; ++trial) {
      // A hit changes the type, so it is set again for each trial.
      user.SetDynamicControlTypeEvent(c.type);
      user.CheckDynamicControlTypeEventChange(false, c.range);
      hits += user.DynamicControlTypeEvent() == c.next;
    }
    EXPECT_NEAR(hits / trials, c.chance, c.chance == 1 ? 0 : 0.04) << "case " << &c - cases;
  }
}

TEST_F(Difficulty, TenLowRoundsBringHelpUntilABestOfAThousand) {
  user.SetMaxScore(999);
  user.CountNormalRound(10);
  // This best restarts the count of rounds without one but keeps the low rounds. The round before
  // it, the eight after it and one more make the ten that bring type 3.
  user.CountNewBest(999);
  for (int round = 0; round < 8; ++round) user.CountNormalRound(11);
  EXPECT_EQ(user.NotBreakRoundCount(), 8);
  EXPECT_EQ(user.DynamicControlTypeNormal(), 1);
  user.CountNormalRound(11);
  EXPECT_EQ(user.DynamicControlTypeNormal(), 3);

  user.SetMaxScore(1000);
  user.CountNewBest(1000);
  EXPECT_EQ(user.DynamicControlTypeNormal(), 1);
  EXPECT_EQ(user.LastBreakTimeStamp(), TimeTool::GetCurTimeStamp());
  user.CountNormalRound(11);
  EXPECT_EQ(user.NotBreakRoundCount(), 1);
  // The same round of 11 that counted as low under a best of 999 does not count under 1000.
  EXPECT_EQ(user.LessScoreRoundCount(), 0);
}

TEST_F(Difficulty, ALossEndsAWinningStreakUnlessTheLevelWasHardlyPlayed) {
  // Equal ends make the second loss certain to bring 102, since 1 / (2 - 2 + 1) is 1. Seven wins
  // make 103 certain too, so nothing here depends on chance.
  const std::array range{2, 2};
  for (int win = 0; win < 7; ++win) user.CountEventWin();
  // A loss at 10 is not counted and leaves the streak alone; from 11 it counts.
  user.CountEventLoss(10, range);
  EXPECT_EQ(user.DynamicControlTypeEvent(), 103);
  user.CountEventLoss(11, range);
  EXPECT_EQ(user.DynamicControlTypeEvent(), 101);
  user.CountEventLoss(11, range);
  EXPECT_EQ(user.DynamicControlTypeEvent(), 102);
  user.CountEventWin();
  EXPECT_EQ(user.DynamicControlTypeEvent(), 101);
  EXPECT_EQ(user.EventLoseRoundCount(), 0);
}

}  // namespace
}  // namespace kelvadra
