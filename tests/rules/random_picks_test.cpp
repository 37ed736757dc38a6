/*
 * Pins down how picks and shuffles use the shared random generator. Copies of that generator let
 * the tests foresee the next number or prove that none was taken.
 */
#include "foundation/random_picks.h"

#include <set>

#include <gmock/gmock.h>

namespace kelvadra {
namespace {

TEST(RandomPicks, WeightedPickIncludesTheUpperEndOfEachInterval) {
  const std::array weights{0, 3, 0, 5};
  const std::array indexOfRoll{1, 1, 1, 1, 3, 3, 3, 3};
  for (int pick = 0; pick < 100; ++pick) {
    // Rolls on a copy, so the pick below draws the same number. Of the 8 rolls, 0 to 3 give index
    // 1 and 4 to 7 give index 3, because a roll equal to the running sum 3 still belongs to the
    // first interval.
    const int roll = Random(SharedRandom()).Range(0, 8);
    EXPECT_EQ(GetRandomWithWeight(weights), indexOfRoll[roll]) << roll;
  }
}

TEST(RandomPicks, NothingIsPickedWithoutAWeight) {
  EXPECT_EQ(GetRandomWithWeight(std::array{0, 0}), -1);
  EXPECT_EQ(GetRandomWithWeight(std::map<char, int>{{'a', 0}}), std::nullopt);
  EXPECT_EQ(GetRandomWithWeight(std::map<char, int>{{'a', 0}, {'b', 1}}), 'b');
}

TEST(RandomPicks, EveryElementAndEveryOrderCanCome) {
  std::set<char> elements;
  std::set<std::string> orders;
  // With even shuffles, 100 rounds miss one of the six orders less than once in ten million runs.
  for (int round = 0; round < 100; ++round) {
    std::string letters = "abc";
    elements.insert(GetRandom(letters));
    Shuffle(letters);
    orders.insert(letters);
  }
  EXPECT_THAT(elements, testing::ElementsAre('a', 'b', 'c'));
  EXPECT_THAT(orders, testing::ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

TEST(RandomPicks, FreshNumbersAndAShuffleOfOneLeaveTheSharedGeneratorAlone) {
  Random before = SharedRandom();
  EXPECT_NE(CommonUtils::GetRandom(), CommonUtils::GetRandom());
  EXPECT_EQ(CommonUtils::GetRandom(4, 5), 4);
  Shuffle(std::array{1});
  // Equal next numbers show that none of the calls above advanced the shared generator.
  EXPECT_EQ(SharedRandom().Next(), before.Next());
}

TEST(RandomPicks, FixedDoubleIsAFractionAlsoWhereTheSineIsNegative) {
  EXPECT_NEAR(CommonUtils::GetFixedDouble(1), 0.709848, 1e-6);
  // The fraction is taken upward from the floor, so the negative input gives 1 - 0.709848 =
  // 0.290152.
  EXPECT_NEAR(CommonUtils::GetFixedDouble(-1), 0.290152, 1e-6);
}

}  // namespace
}  // namespace kelvadra
