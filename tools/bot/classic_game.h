#pragma once

#include "bot/bot.h"
#include "bot/simulated_game.h"
#include "puzzle/generator/block_generator.h"

namespace kelvadra {

struct PlayerProfile {
  Skill skill = Skill::Casual;
  int controlType = 1;
  int bestScore = 0;
};

// One seeded classic game on the real generator and scoring, a set at a time and without a revive.
// It seeds the calling thread's random sources.
class ClassicGame {
 public:
  ClassicGame(const Table& table, PlayerProfile profile, std::uint64_t seed);

  std::vector<ShapeContent> Deal();

  // False when the game is over.
  bool PlayTray();

  const BoardCells& Board() const { return mGame.Now().board; }
  int Score() const { return mGame.Score(); }
  const BlockGenerator& Generator() const { return mGenerator; }

 private:
  const Table& mTable;
  PlayerProfile mProfile;
  Bot mBot;
  BlockGenerator mGenerator;
  SimulatedGame mGame{GameType::Normal};
};

}  // namespace kelvadra
