/*
 * Plays a game in turns: a deal fills the tray from the generator, then the bot plays until no
 * piece is left or none fits.
 */
#include "bot/classic_game.h"

namespace kelvadra {

ClassicGame::ClassicGame(const Table& table, PlayerProfile profile, std::uint64_t seed)
    : mTable(table), mProfile(profile), mBot(profile.skill, ~seed) {
  SeedRandom(seed);
}

std::vector<ShapeContent> ClassicGame::Deal() {
  // A score of 1500 against a record of 1200 gives a maxScore of 1500 and a lastMaxScore of 1200.
  const NormalDealState player{.score = Score(),
                               .maxScore = std::max(Score(), mProfile.bestScore),
                               .lastMaxScore = mProfile.bestScore,
                               .controlType = mProfile.controlType};
  std::vector<ShapeContent> pieces = mGenerator.GenNewBlocksInNormalGame(Board(), player, mTable);
  mGame.Offer(pieces);
  return pieces;
}

bool ClassicGame::PlayTray() {
  while (const std::optional<BotMove> move = mBot.ChooseMove(mGame.Now())) mGame.Play(*move);
  return mGame.IsTrayEmpty();
}

}  // namespace kelvadra
