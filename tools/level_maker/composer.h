#pragma once

#include <cstdint>

#include "engine/core/random.h"
#include "level_maker/level_plan.h"
#include "level_maker/motifs.h"
#include "puzzle/generator/deal_types.h"

namespace kelvadra {

// A starting board and the kinds of gem to collect on it.
struct Composition {
  BoardCells board{};
  std::vector<GridType> gems;
  bool isPattern = false;
};

// Turns motifs into starting boards. It never makes one pattern twice, and spreads its choices
// over all the centres and frames.
class Composer {
 public:
  Composer(Motifs motifs, std::uint64_t seed) : mMotifs(std::move(motifs)), mRandom(seed) {}

  // Throws when a picture is unfit for play, or when the patterns run out.
  Composition Compose(const LevelPlan& plan);

 private:
  struct Pattern {
    const Motif* centre;
    const Motif* frame;
    GridMatrix cells;
  };

  Motif NewPattern(const LevelPlan& plan);
  double CostOf(const Pattern& pattern, const LevelPlan& plan) const;
  std::vector<GridType> ChooseGems(const Motif& picture, int kinds);

  Motifs mMotifs;
  Random mRandom;
  std::vector<Pattern> mPatterns;  // Those made so far, oldest first.
};

}  // namespace kelvadra
