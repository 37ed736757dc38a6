/*
 * Each thread has three SplitMix64 generators, so drawing identifiers or cosmetic values never
 * shifts the shared sequence. A thread that has not called SeedRandom starts from the fixed seeds
 * here.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

thread_local Random shared{1};
thread_local Random identifiers{2};
thread_local Random cosmetic{3};

}  // namespace

std::uint64_t Random::Next() {
  std::uint64_t z = mState += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the span of two ints can overflow an int. Range(-2, 3) has a count of 5
  // and gives -2 to 2.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

// Keeps 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53 and never
// rounds up to 1.
double Random::Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

float Random::Between(float low, float high) {
  return low + (high - low) * static_cast<float>(Unit());
}

void SeedRandom(std::uint64_t seed) {
  Random seeds(seed);
  shared = Random(seeds.Next());
  identifiers = Random(seeds.Next());
  cosmetic = Random(seeds.Next());
}

Random& SharedRandom() { return shared; }

Random FreshRandom() { return Random(identifiers.Next()); }

Random& CosmeticRandom() { return cosmetic; }

Guid NewGuid() {
  Guid guid;
  for (std::uint8_t& byte : guid) byte = static_cast<std::uint8_t>(identifiers.Next());
  // The version and variant bits that mark an identifier as random.
  guid[6] = (guid[6] & 0x0F) | 0x40;
  guid[8] = (guid[8] & 0x3F) | 0x80;
  return guid;
}

}  // namespace engine
