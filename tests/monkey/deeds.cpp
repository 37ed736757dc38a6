#include "config/configuration.h"
#include "engine/input/input.h"
#include "monkey/monkey.h"
#include "player/player.h"
#include "puzzle/board/shape.h"
#include "puzzle/game_manager.h"
#include "support/stand_in_config.h"

namespace kelvadra {
namespace {

std::vector<BotMove> AllMoves() {
  GameManager& game = GameManager::Instance();
  const BoardCells cells = game.Cells();
  std::vector<BotMove> moves;
  for (const Handle<Shape>& piece : game.PutShapes()) {
    if (!piece) continue;
    for (const Vec2i corner : ~GridMatrix()) {
      const BotMove move{piece->index, corner};
      const auto isFree = [&](Vec2i offset) {
        const Vec2i cell = move.CellAt(offset);
        return cell.x < ConstDefine::X_NUM && cell.y >= 0 &&
               cells[cell.x][cell.y] == GridType::Empty;
      };
      if (std::ranges::all_of(piece->validGridVectors, isFree)) moves.push_back(move);
    }
  }
  return moves;
}

}  // namespace

void Monkey::DoSomething() {
  static constexpr Deed DEEDS[] = {
      {14, &Monkey::PlayOn},           {6, &Monkey::PlayToTheEnd},
      {8, &Monkey::MoveAndRush},       {4, &Monkey::HoldPiece},
      {25, &Monkey::TapControls},      {6, &Monkey::TapWildly},
      {5, &Monkey::DragWildly},        {8, &Monkey::PressBack},
      {2, &Monkey::LoseFocus},         {10, &Monkey::Idle},
      {4, &Monkey::Minimise},          {3, &Monkey::JumpClock},
      {2, &Monkey::ChangeAdvertising}, {3, &Monkey::ChangePace},
  };
  int roll = mRandom.Range(0, 100);
  for (const Deed& deed : DEEDS) {
    if ((roll -= deed.percent) < 0) return (this->*deed.perform)();
  }
}

std::optional<BotMove> Monkey::ChooseMove() {
  if (!mIsCareless) return mBot.ChooseMove(Player::Survey());
  const std::vector<BotMove> moves = AllMoves();
  return moves.empty() ? std::nullopt : std::optional(Pick(mRandom, moves));
}

bool Monkey::Move() {
  const std::optional<BotMove> move = ChooseMove();
  const bool isHeld = move && mHand.Carry(*move, Detour(*move));
  if (move) mHand.Release();
  mLedger.tally.moves += isHeld;
  return isHeld;
}

// On its way the piece may pass over another place where it fits, which must show nothing after.
std::optional<Vec2i> Monkey::Detour(const BotMove& move) {
  if (!Chance(0.3)) return std::nullopt;
  std::vector<BotMove> others = AllMoves();
  std::erase_if(others, [&](const BotMove& other) { return other.slot != move.slot; });
  return others.empty() ? std::nullopt : std::optional(Pick(mRandom, others).leftBottom);
}

void Monkey::PlayOn() {
  for (int moves = mRandom.Range(1, 40); moves > 0 && Move(); --moves) {
    if (!IsPlayable() || GameManager::Instance().AreTargetsMet()) return;
    Hesitate(6s);
  }
}

// A game's ending is the longest chain of timers, flashes and advertisements, and any of its steps
// may be the one that is disturbed.
void Monkey::PlayToTheEnd() {
  mIsCareless = mIsCareless || !GameManager::Instance().IsAdventure() || Chance(0.5);
  while (Move() && IsPlayable()) continue;
  for (int steps = mRandom.Range(0, 10); steps > 0; --steps) {
    Hesitate(6s);
    if (Chance(0.5)) mHand.TapAny(mRandom);
  }
}

// Leaves or restarts the game while the effects of a move, or of the game's start, are under way.
void Monkey::MoveAndRush() {
  using Taps = std::vector<std::string_view>;
  static const Taps RUSHES[] = {{"pause"},
                                {"pause", "again"},
                                {"pause", "again", "yes"},
                                {"pause", "home"},
                                {"pause", "home", "newPlayGame"},
                                {"pause", "home", "advanture", "level"},
                                {"pause", "home", "close", "newPlayGame"}};
  Move();
  for (const std::string_view control : Pick(mRandom, RUSHES)) {
    Hesitate(0.6s);
    mHand.Tap(control);
  }
}

// The piece stays in the hand for whatever comes next.
void Monkey::HoldPiece() {
  const std::optional<BotMove> move = ChooseMove();
  if (move) mHand.Carry(*move);
  Hesitate(4s);
  if (Chance(0.5)) mHand.Release();
}

void Monkey::TapControls() {
  for (int taps = mRandom.Range(1, 5); taps > 0; --taps) {
    Hesitate(2s);
    if (mHand.TapAny(mRandom) && Chance(0.25)) mHand.Tap(Input::Current().PointerPosition());
  }
}

void Monkey::TapWildly() {
  mHand.Trace("wild taps");
  for (int taps = mRandom.Range(1, 5); taps > 0; --taps) mHand.Tap(Anywhere());
}

void Monkey::DragWildly() {
  mHand.Trace("wild drag");
  mHand.Point(PointerEvent::Kind::Down, Anywhere());
  while (Chance(0.6)) mHand.Point(PointerEvent::Kind::Move, Anywhere());
  if (Chance(0.2)) mHand.Send(WheelEvent{Anywhere(), mRandom.Between(-9, 9)});
  if (Chance(0.8)) mHand.Point(PointerEvent::Kind::Up, Anywhere());
}

void Monkey::Minimise() {
  mHand.Trace("minimise");
  mHand.Send(LifeEvent::Pause);
  Hesitate(Chance(0.5) ? 1s : 120s);
  if (Chance(0.02)) mHand.Send(LifeEvent::Quit);
  mHand.Trace("restore");
  mHand.Send(LifeEvent::Resume);
}

// Most jumps are long enough for the next interstitial, whose gap goes by the clock. The game's
// time takes none of them, and ends no event by them.
void Monkey::JumpClock() {
  static constexpr std::chrono::seconds JUMPS[] = {1min, 1min, 1min,     -1h,      25h,
                                                   25h,  -25h, 15 * 24h, 15 * 24h, 9000h};
  const std::chrono::seconds jump = Pick(mRandom, JUMPS);
  mHand.Trace(fmt::format("the clock jumps by {} s", jump.count()));
  mGame.host.SetWallClock(mGame.host.WallClock() + jump);
  if (Chance(0.3)) mGame.host.SetUtcOffset(mRandom.Range(-24, 29) * 30min);
}

void Monkey::ChangeAdvertising() {
  using StandIns = Configuration::StandIns;
  const std::string format = Pick(mRandom, std::array{"interstitial", "rewarded"});
  const std::string outcome(Pick(
      mRandom,
      std::array{StandIns::FILL, StandIns::FILL, StandIns::NO_FILL, StandIns::DISPLAY_FAILURE}));
  mHand.Trace(format + ": " + outcome);
  SetStandIn(format, outcome);
}

// Long frames make the monkey fast, and short ones get it between the steps of an animation.
void Monkey::ChangePace() {
  static constexpr Seconds FRAMES[] = {TestGame::FRAME, 0.1s, 0.25s, 0.25s, 0.5s, 0.5s, 0.5s, 1s};
  mHand.frame = Pick(mRandom, FRAMES);
  mIsCareless = Chance(0.35);
}

// A held pointer may leave the window.
Vec2 Monkey::Anywhere() {
  return Vec2(App().ScreenSize()) *
         Vec2{mRandom.Between(-0.05f, 1.05f), mRandom.Between(-0.05f, 1.05f)};
}

}  // namespace kelvadra
