/*
 * Plays the games one after another, each from the next seed, and notes the fill and the
 * combination at every deal, then the score and the number of sets at the end of the game.
 */
#include "bot/survey.h"

namespace kelvadra {

Survey SurveyClassicGames(const Table& table, PlayerProfile profile, int games, int firstSeed) {
  Survey survey;
  for (int i = 0; i < games; ++i) {
    ClassicGame game(table, profile, std::int64_t{firstSeed} + i);
    int sets = 0;
    do {
      game.Deal();
      survey.fills.push_back(game.Generator().CurFillPercent());
      const std::optional<int> combination = game.Generator().LastCombinationId();
      ++(combination ? survey.dealsByCombination[*combination] : survey.fallBacks);
      // The set that ends the game counts too.
      ++sets;
    } while (game.PlayTray() && sets < Survey::MOST_SETS);
    survey.scores.push_back(game.Score());
    survey.setCounts.push_back(sets);
  }
  return survey;
}

}  // namespace kelvadra
