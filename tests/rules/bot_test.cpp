/*
 * Checks the bot's choice of moves on small hand-made boards, the scoring of the simulated game,
 * and the classic tables by surveys of many games. The boards leave few useful moves, so the
 * expected one can be told by hand, while the surveys compare medians.
 */
#include <gmock/gmock.h>

#include "bot/survey.h"
#include "rules/boards.h"

namespace kelvadra {
namespace {

TEST(Bot, KeepsOffBlockedCellsAndKnowsWhenNothingFits) {
  const std::string_view wall = "xxxxxxxxx";
  // The only empty cells are 3 to 5 of row 4, a gap that takes piece 7 but not piece 6.
  Situation situation{Board({wall, wall, wall, wall, "###...###", wall, wall, wall, wall})};
  for (const Skill skill : {Skill::Casual, Skill::Careful}) {
    situation.tray = {OfferedPiece{6}, OfferedPiece{7}};
    const std::optional<BotMove> move = Bot(skill, 1).ChooseMove(situation);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->slot, 1);
    EXPECT_EQ(move->leftBottom, Vec2i(3, 4));

    situation.tray[1].reset();
    EXPECT_FALSE(Bot(skill, 1).ChooseMove(situation));
  }
}

// The bar can clear the top or the bottom row. Only the bottom one holds gems, two of them, which
// brings the target from 3 down to 1 and leaves the top row as it was.
TEST(Bot, GoesForTheGemsThatItNeeds) {
  SimulatedGame game(
      GameType::Adventure,
      {Board({"######...", "", "", "", "#R#R##..."}), {OfferedPiece{7}}, {{GridType::RedGem, 3}}});
  game.Play(Bot(Skill::Careful, 1).ChooseMove(game.Now()).value());
  EXPECT_EQ(game.Now().targets[0].num, 1);
  EXPECT_EQ(game.Now().board, Board({"######..."}));
}

TEST(SimulatedGame, OnlyAClassicGamePaysForAnEmptyBoard) {
  for (const auto& [mode, score] : {std::pair{GameType::Normal, 313}, {GameType::Adventure, 13}}) {
    SimulatedGame game(mode, {Board({"######..."}), {OfferedPiece{7}}});
    // Fills cells 6 to 8, which clears the row and leaves the board empty; the two modes differ by
    // 300 points for the same move.
    game.Play({0, {6, 0}});
    EXPECT_EQ(game.Score(), score);
  }
}

TEST(ClassicTables, OneSeedGivesOneGame) {
  const auto scores = [](int seed) {
    return SurveyClassicGames(CookedTable(), {}, 2, seed).scores;
  };
  EXPECT_EQ(scores(1), scores(1));
  EXPECT_NE(scores(1), scores(3));
}

TEST(ClassicTables, HelpAndCareBothRaiseTheScoreAndDealsSeldomFallBack) {
  const auto median = [](Skill skill, int controlType, int games) {
    const Survey survey = SurveyClassicGames(CookedTable(), {skill, controlType, 3000}, games);
    // Checked in each survey, so no median may rest on deals that fell back in 1 percent of cases
    // or more.
    EXPECT_LT(survey.ShareOfDeals(survey.fallBacks), 0.01);
    return Percentile(survey.scores, 50);
  };
  const int usual = median(Skill::Casual, 1, 100);
  const int stuck = median(Skill::Casual, 2, 100);
  EXPECT_GT(stuck, usual);
  EXPECT_GT(median(Skill::Casual, 3, 100), stuck);
  // Nine games have to do here, against a margin of twice the usual median.
  EXPECT_GT(median(Skill::Careful, 1, 9), 2 * usual);
}

}  // namespace
}  // namespace kelvadra
