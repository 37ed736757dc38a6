#pragma once

#include "bot/bot.h"
#include "bot/simulated_game.h"
#include "config/tables/table.h"
#include "puzzle/generator/block_generator.h"

namespace kelvadra {

struct Adventurer {
  Skill skill = Skill::Casual;
  int controlType = 101;
};

// One seeded try at a level on the real generator and scoring, a set at a time and without a
// revive. The level must be a row of the table. It seeds the calling thread's random sources.
class AdventureGame {
 public:
  AdventureGame(const Table& table, const Tab_Eventlevel& level, const BoardCells& layout,
                Adventurer player, std::uint64_t seed);

  std::vector<ShapeContent> Deal();

  // False when the try is over, won or lost.
  bool PlayTray();

  bool IsWon() const { return TargetPercent() == 100; }
  int TargetPercent() const;

 private:
  const Table& mTable;
  const Tab_Eventlevel& mLevel;
  int mControlType;
  Bot mBot;
  BlockGenerator mGenerator;
  SimulatedGame mGame;
};

// What a number of tries came to.
struct Tally {
  int tries = 0;
  int wins = 0;
  int setsOfWins = 0;

  double WinPercent() const { return 100.0 * wins / tries; }
  double SetsPerWin() const { return wins > 0 ? static_cast<double>(setsOfWins) / wins : 0; }
  Tally& operator+=(const Tally& other);
};

// Plays the tries with the seeds from `firstSeed` on, mixed with the level's id so that no two
// levels have the same luck.
Tally TryLevel(const Table& table, const Tab_Eventlevel& level, const BoardCells& layout,
               Adventurer player, int tries, int firstSeed = 1);

}  // namespace kelvadra
