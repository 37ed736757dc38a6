/*
 * Holds the state of one game and applies the rules to it: an offer fills the tray, and a move
 * takes a piece out, writes its cells, clears the lines it completes and adds the points.
 */
#include "bot/simulated_game.h"

#include <algorithm>

#include "foundation/random_picks.h"
#include "puzzle/generator/placement.h"

namespace kelvadra {

bool SimulatedGame::IsTrayEmpty() const {
  return std::ranges::none_of(mSituation.tray, &std::optional<OfferedPiece>::has_value);
}

// At most three pieces fit, one to a slot; with fewer, the later slots stay as they were.
void SimulatedGame::Offer(std::span<const ShapeContent> pieces) {
  std::ranges::transform(pieces, mSituation.tray.begin(), [](const ShapeContent& piece) {
    const int cellCount = ShapeOfType(piece.shapeType).cellCount;
    return OfferedPiece{piece.shapeType, piece.gemType,
                        IsGem(piece.gemType) ? SharedRandom().Range(0, cellCount) : 0};
  });
}

void SimulatedGame::Play(BotMove move) {
  // The slot is emptied as its piece is taken out. A slot outside the tray or already empty
  // throws.
  const GridMatrix piece = Drop(std::exchange(mSituation.tray.at(move.slot), {}).value(), move);
  // The piece is on the board by now, so its own cells count towards full lines.
  const Clearance cleared = LinesCompletedBy(mSituation.Occupied(), piece);
  Clear(cleared.cells);

  const PlacementScore points = mScoreComputer.ComputeScore(piece.Count(), cleared.count, mMode);
  mScore += points.placement + points.clear;
  // This has to follow Clear, which is what can leave the board empty.
  if (mMode == GameType::Normal && mSituation.board == BoardCells{}) {
    mScore += ScoreComputer::ClearBoardScore();
  }
}

GridMatrix SimulatedGame::Drop(const OfferedPiece& piece, BotMove move) {
  GridMatrix cells;
  for (int i = 0; const Vec2i offset : ShapeOfType(piece.shapeType).Offsets()) {
    const Vec2i cell = move.CellAt(offset);
    GridType& content = mSituation.board.at(cell.x).at(cell.y);
    if (content != GridType::Empty) Panic("A piece was dropped on a cell that is not empty");
    content = i++ == piece.gemIndex && IsGem(piece.gemType) ? piece.gemType : GridType::Green;
    cells.Set(cell.y, cell.x);
  }
  return cells;
}

void SimulatedGame::Clear(GridMatrix cells) {
  for (const Vec2i cell : cells) {
    const GridType content = std::exchange(mSituation.board[cell.x][cell.y], GridType::Empty);
    for (TargetInfo& target : mSituation.targets) {
      // A target that has reached 0 stays there.
      if (target.type == content && target.num > 0) --target.num;
    }
  }
}

}  // namespace kelvadra
