/*
 * Plays classic games for each mix of skill, record and control type and prints one row of figures
 * per mix. Each survey also adds its combination counts to one shared map, so the closing table
 * covers casual and careful games together.
 */
#include <fmt/core.h>

#include "bot/reports.h"
#include "bot/survey.h"

namespace kelvadra {
namespace {

// A new player, one still on the easy shapes, and two with a record to chase.
constexpr std::array BEST_SCORES{0, 1200, 3000, 10'000};

// Of the games that came within the last stretch below the record, the share that broke it.
std::string RecordsBroken(const Survey& survey, int bestScore) {
  const auto reaching = [&](int least) {
    return std::ranges::count_if(survey.scores, [&](int score) { return score >= least; });
  };
  const auto close = reaching(bestScore - BlockGenerator::LastStretch(bestScore));
  // There is no share without a record or without a game that came close, and the division below
  // needs a count above 0.
  if (bestScore == 0 || close == 0) return "-";
  // Equalling the record does not break it: with 3000 to beat, a score must reach 3001.
  return fmt::format("{}% of {}", 100 * reaching(bestScore + 1) / close, close);
}

void PrintRow(const PlayerProfile& profile, const Survey& survey) {
  fmt::print("{:8}{:6}{:6}{:8}{:8}{:8}{:6}{:6}%{:10.2f}%  {}\n",
             profile.skill == Skill::Casual ? "casual" : "careful", profile.bestScore,
             profile.controlType, Percentile(survey.scores, 10), Percentile(survey.scores, 50),
             Percentile(survey.scores, 90), Percentile(survey.setCounts, 50),
             Percentile(survey.fills, 50), 100 * survey.ShareOfDeals(survey.fallBacks),
             RecordsBroken(survey, profile.bestScore));
}

void PrintCombinations(const Table& table, const std::map<int, int>& deals) {
  fmt::print("\ncombination  control IDs      deals\n");
  for (const auto& [id, count] : deals) {
    // The table must be the one that the games were dealt from, as each ID is looked up in it
    // again.
    const Tab_Blockcombination& row = *table.GetBlockcombinationByID(id);
    fmt::print("{:11}  {:3} {:3} {:3} {:10}\n", id, row.Block1, row.Block2, row.Block3, count);
  }
}

}  // namespace

void ReportClassic(const Table& table, const ReportOptions& options) {
  fmt::print("player    best  type     p10  median     p90  sets   fill  fall-back  records\n");
  std::map<int, int> deals;
  for (const Skill skill : {Skill::Casual, Skill::Careful}) {
    // Careful players get a tenth of the games but at least one: 1000 becomes 100, and 5 becomes
    // 1.
    const int games = skill == Skill::Casual ? options.games : std::max(1, options.games / 10);
    for (const int bestScore : BEST_SCORES) {
      for (const int controlType : {1, 2, 3}) {
        const PlayerProfile profile{skill, controlType, bestScore};
        // Every profile starts from the same first seed, so the rows differ by profile and not by
        // seeds.
        const Survey survey = SurveyClassicGames(table, profile, games, options.seed);
        PrintRow(profile, survey);
        for (const auto& [id, count] : survey.dealsByCombination) deals[id] += count;
      }
    }
  }
  PrintCombinations(table, deals);
}

}  // namespace kelvadra
