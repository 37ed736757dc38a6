/*
 * Checks the bounds of Range and that drawing from CosmeticRandom leaves the seeded generators
 * where they were.
 */
#include "engine/core/random.h"

#include <set>

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Random, RangeLeavesOutItsUpperEnd) {
  Random random(7);
  std::set<int> seen;
  // The fixed seed makes the 200 draws the same in each run.
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
  // An empty range gives its lower end.
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Random, EffectsDoNotDisturbTheSeededGame) {
  SeedRandom(5);
  const std::pair undisturbed{SharedRandom().Next(), FreshRandom().Next()};
  SeedRandom(5);
  CosmeticRandom().Next();
  EXPECT_EQ(std::pair(SharedRandom().Next(), FreshRandom().Next()), undisturbed);
}

}  // namespace
}  // namespace engine
