#pragma once

#include <array>
#include <cstdint>

namespace engine {

// A small generator (SplitMix64) with its own range mapping: the standard distributions differ
// between libraries, and one seed has to give the same game everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : mState(seed) {}

  std::uint64_t Next();

  // In [min, max); min itself when the range is empty.
  int Range(int min, int max);

  // In [0, 1).
  double Unit();

  float Between(float low, float high);

 private:
  std::uint64_t mState;
};

// Restarts every source below from one seed. The sources belong to the calling thread, so a tool
// may play one seeded game on each of its threads.
void SeedRandom(std::uint64_t seed);

// The generator that the game's picks and shuffles share.
Random& SharedRandom();

// A new generator, seeded from a fresh identifier.
Random FreshRandom();

// For what is only seen or heard, so that a new effect never changes the course of a game.
Random& CosmeticRandom();

using Guid = std::array<std::uint8_t, 16>;
Guid NewGuid();

}  // namespace engine
