/*
 * Plays stretches of the game through the screen, one piece at a time. A usual turn waits until a
 * piece can be taken, surveys the board and tray, gets a move from the bot or from the search for
 * the worst one, and drags the piece to its cell. The wait returning false at game over is what
 * ends the open loops. The search works on copies of the board and touches nothing on the screen.
 */
#include <algorithm>
#include <limits>

#include "player/player.h"
#include "screens/core_game/core_game_view.h"
#include "ui/ui_manager.h"

namespace kelvadra {
namespace {

// How bad a board is for whoever wants to lose on it: a full line is worst, and cells that touch
// each other leave room elsewhere.
int Tidiness(const BoardCells& board) {
  // Outweighs the neighbour points, which reach at most 144 (9 lines of 8 pairs, both ways), so
  // one full line counts for more than how the rest of the board lies.
  constexpr int FULL_LINE = 1000;
  const auto filled = [&](int x, int y) { return board[x][y] > GridType::Empty; };
  int tidiness = 0;
  for (int line = 0; line < 9; ++line) {
    int row = 0, column = 0, box = 0;
    for (int i = 0; i < 9; ++i) {
      row += filled(i, line);
      column += filled(line, i);
      box += filled(line % 3 * 3 + i % 3, line / 3 * 3 + i / 3);
      if (i == 0) continue;
      // Two empty neighbours count as much as two filled ones, so the lowest total goes to a board
      // whose cells alternate.
      tidiness += filled(i, line) == filled(i - 1, line);
      tidiness += filled(line, i) == filled(line, i - 1);
    }
    tidiness += FULL_LINE * ((row == 9) + (column == 9) + (box == 9));
  }
  return tidiness;
}

// Gives nothing when the slot is empty or a cell of the piece would land off the board or on a
// cell that is not empty. Full lines stay filled in the result, since Tidiness has to count them.
std::optional<BoardCells> BoardAfter(const Situation& situation, const BotMove& move) {
  const std::optional<OfferedPiece>& piece = situation.tray[move.slot];
  if (!piece) return std::nullopt;
  BoardCells board = situation.board;
  for (const Vec2i offset : ShapeOfType(piece->shapeType).Offsets()) {
    const Cell cell = move.CellAt(offset);
    const bool isOnBoard = cell.x >= 0 && cell.x < 9 && cell.y >= 0 && cell.y < 9;
    if (!isOnBoard || board[cell.x][cell.y] != GridType::Empty) return std::nullopt;
    board[cell.x][cell.y] = GridType::Orange;
  }
  return board;
}

// Of equally bad moves the first one found is kept. At least one piece must fit somewhere, or
// value() throws.
BotMove WorstMove(const Situation& situation) {
  std::optional<BotMove> worst;
  int least = std::numeric_limits<int>::max();
  for (Slot slot = 0; slot < ConstDefine::PUT_SHAPE_COUNT; ++slot) {
    for (const Cell cell : ~GridMatrix()) {
      const auto board = BoardAfter(situation, {slot, cell});
      if (!board || Tidiness(*board) >= least) continue;
      least = Tidiness(*board);
      worst = {slot, cell};
    }
  }
  return worst.value();
}

}  // namespace

void Player::FinishTutorial() {
  for (const Cell gap : TUTORIAL_GAPS) Play({1, gap});
  WaitForTurn();
}

void Player::StartClassic() {
  Tap("newPlayGame");
  WaitForTurn();
}

// Returns false once the game is over. While the targets are met there is no turn, even if the
// state is still Running.
bool Player::WaitForTurn() {
  GameManager& game = GameManager::Instance();
  const auto isInReach = [](const Handle<Shape>& shape) {
    return shape && IsFree(shape->GetNode(), OnScreen(shape));
  };
  const auto mayMove = [&] {
    return game.GetGameState() == GameState::Running && !game.AreTargetsMet() &&
           std::ranges::any_of(game.PutShapes(), isInReach);
  };
  WaitUntil([&] { return IsGameOver() || mayMove(); }, "a turn");
  return !IsGameOver();
}

void Player::Play(const BotMove& move) {
  PickUp(move.slot);
  HoldOver(move.leftBottom);
  // Read before the release, while the piece is still held over its cell. A game that has ended in
  // the meantime is no failure.
  const bool wouldLand = !GameManager::Instance().WillPutGrids().empty();
  if (!wouldLand && !IsGameOver()) GiveUp("could not place a piece that fits");
  Release();
}

bool Player::PlayMove() {
  if (!WaitForTurn()) return false;
  const std::optional<BotMove> move = bot.ChooseMove(Survey());
  // GiveUp must not return here, as the move is dereferenced next.
  if (!move) GiveUp("has no move, but the game goes on");
  Play(*move);
  return true;
}

void Player::PlayMoves(int count) {
  for (int move = 0; move < count; ++move) {
    // An end of the game before `count` moves is a failure here, while for PlayToEnd it is the
    // normal way out.
    if (!PlayMove()) GiveUp("came to the end of the game too soon");
  }
}

void Player::PlayToEnd() {
  while (PlayMove()) continue;
}

void Player::PlayToLose() {
  while (WaitForTurn()) Play(WorstMove(Survey()));
}

void Player::Arrange(const BoardPicture& rows, const EventShapeDatas& tray) {
  LayOut(rows, tray);
  Advance(0.35s);
}

void Player::LayOut(const BoardPicture& rows, const EventShapeDatas& tray) {
  CoreGameView& view = *UIManager::Instance()->GetUI<CoreGameView>();
  const BoardCells cells = CellsOf(rows);
  // Each grid looks up its own x and y, so the order of the view's list does not matter.
  for (const Handle<BlockGrid>& grid : view.blockGrids) {
    grid->InitData(GridData{grid->x, grid->y, cells[grid->x][grid->y]});
  }
  view.PutEventShapesFromLocal(tray);
}

}  // namespace kelvadra
