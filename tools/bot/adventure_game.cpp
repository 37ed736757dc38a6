/*
 * Plays tries at an event level with a bot and counts how they end. Deal asks the generator for a
 * set that suits the board and the progress so far, and PlayTray lets the bot place it. TryLevel
 * alternates the two until PlayTray returns false, with a new game and the next seed for each try.
 */
#include "bot/adventure_game.h"

#include <algorithm>
#include <numeric>

namespace kelvadra {
namespace {

bool IsGemLevel(const Tab_Eventlevel& level) {
  return EventTargetType{level.TargetType} == EventTargetType::Diamond;
}

std::vector<TargetInfo> TargetsOf(const Tab_Eventlevel& level) {
  if (!IsGemLevel(level)) return {{GridType::None, level.TargetCount.at(0)}};
  std::vector<TargetInfo> targets;
  for (std::size_t i = 0; i < level.Target.size(); ++i) {
    targets.push_back({GridType{level.Target[i]}, level.TargetCount.at(i)});
  }
  return targets;
}

}  // namespace

// The game keeps references to the table and the level, so both must outlive it. The bot gets the
// inverted seed, so that its choices do not follow the same numbers as the deals.
AdventureGame::AdventureGame(const Table& table, const Tab_Eventlevel& level,
                             const BoardCells& layout, Adventurer player, std::uint64_t seed)
    : mTable(table),
      mLevel(level),
      mControlType(player.controlType),
      mBot(player.skill, ~seed),
      mGame(GameType::Adventure, {layout, {}, TargetsOf(level)}) {
  SeedRandom(seed);
}

std::vector<ShapeContent> AdventureGame::Deal() {
  const Situation& now = mGame.Now();
  std::vector<ShapeContent> pieces = mGenerator.GenNewBlocksInAdventureGame(
      now.board, {mLevel.Id, TargetPercent(), mControlType, now.targets}, mTable);
  mGame.Offer(pieces);
  return pieces;
}

bool AdventureGame::PlayTray() {
  while (const std::optional<BotMove> move = mBot.ChooseMove(mGame.Now())) {
    mGame.Play(*move);
    if (IsWon()) return false;
  }
  // No move is left here: an empty tray asks for the next set, while a piece that fits nowhere
  // means the try is lost.
  return mGame.IsTrayEmpty();
}

int AdventureGame::TargetPercent() const {
  const int total = std::reduce(mLevel.TargetCount.begin(), mLevel.TargetCount.end());
  // Division rounds down, so 899 of 900 points give 99 and not yet a win. The cap keeps a higher
  // score at exactly 100, which IsWon compares with.
  if (!IsGemLevel(mLevel)) return std::min(100, mGame.Score() * 100 / total);
  // With targets of 10 and 6 and 3 and 1 still to go, 12 of 16 are collected, which is 75 percent.
  int collected = total;
  for (const TargetInfo& target : mGame.Now().targets) collected -= target.num;
  return collected * 100 / total;
}

Tally& Tally::operator+=(const Tally& other) {
  tries += other.tries;
  wins += other.wins;
  setsOfWins += other.setsOfWins;
  return *this;
}

Tally TryLevel(const Table& table, const Tab_Eventlevel& level, const BoardCells& layout,
               Adventurer player, int tries, int firstSeed) {
  const std::uint64_t seeds = Random(level.Id).Next() + firstSeed;
  Tally tally{.tries = tries};
  for (int i = 0; i < tries; ++i) {
    AdventureGame game(table, level, layout, player, seeds + i);
    int sets = 0;
    do {
      game.Deal();
      ++sets;
    } while (game.PlayTray());
    // Only wins are added, because the tally has counted all the tries from the start.
    if (game.IsWon()) tally += {.wins = 1, .setsOfWins = sets};
  }
  return tally;
}

}  // namespace kelvadra
