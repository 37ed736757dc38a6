#pragma once

#include <cstdint>

#include "bot/situation.h"
#include "engine/core/random.h"

namespace kelvadra {

enum class Skill {
  Casual,   // Thinks of one piece at a time, judges roughly, and now and then overlooks a clear.
  Careful,  // Plans the whole tray, and keeps the board open.
};

// Chooses moves. It has chance of its own, so its thinking never changes what the game deals.
class Bot {
 public:
  Bot(Skill skill, std::uint64_t seed) : mSkill(skill), mRandom(seed) {}

  // Nothing when no piece fits.
  std::optional<BotMove> ChooseMove(const Situation& situation);

 private:
  Skill mSkill;
  Random mRandom;
};

}  // namespace kelvadra
