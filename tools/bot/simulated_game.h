#pragma once

#include <span>

#include "bot/situation.h"
#include "puzzle/board/score_computer.h"

namespace kelvadra {

// The board, the tray, the score and the gem targets of one game, without a scene.
class SimulatedGame {
 public:
  explicit SimulatedGame(GameType mode, Situation start = {})
      : mMode(mode), mSituation(std::move(start)) {}

  const Situation& Now() const { return mSituation; }
  int Score() const { return mScore; }
  bool IsTrayEmpty() const;

  void Offer(std::span<const ShapeContent> pieces);

  // The move must be a legal one.
  void Play(BotMove move);

 private:
  GridMatrix Drop(const OfferedPiece& piece, BotMove move);
  void Clear(GridMatrix cells);

  GameType mMode;
  Situation mSituation;
  ScoreComputer mScoreComputer;
  int mScore = 0;
};

}  // namespace kelvadra
