/*
 * Prints how often different bots win the levels of each event. ReportAdventure collects an
 * event's levels, fills their tallies in parallel and then prints them in order. The position in
 * PLAYERS ties everything together: it selects the tally in each Result and the column in each
 * printed line.
 */
#include <algorithm>

#include <fmt/format.h>

#include "bot/adventure_game.h"
#include "bot/cooked_table.h"
#include "bot/parallel.h"
#include "bot/reports.h"
#include "tables/layout_file.h"

namespace kelvadra {
namespace {

constexpr std::array PLAYERS{Adventurer{Skill::Casual, 102},  Adventurer{Skill::Casual, 101},
                             Adventurer{Skill::Casual, 103},  Adventurer{Skill::Careful, 102},
                             Adventurer{Skill::Careful, 101}, Adventurer{Skill::Careful, 103}};
// An index into PLAYERS, here the casual player with control type 101. The last column shows the
// sets per win of this player alone.
constexpr std::size_t USUAL_PLAYER = 1;
constexpr std::size_t OPENING_LEVELS = 5;
constexpr int QUARTERS = 4;

struct Result {
  const Tab_Eventlevel* level = nullptr;
  std::array<Tally, PLAYERS.size()> tallies;
};

using Results = std::span<const Result>;

// Prints one win rate for each player.
void PrintRates(std::string_view title, auto rateOf) {
  fmt::print("{:24}", title);
  for (std::size_t player = 0; player < PLAYERS.size(); ++player) {
    fmt::print("{:7.1f}", rateOf(player));
  }
}

void PrintTotal(std::string_view title, Results results) {
  // Adds up the counts before any rate is taken, so sets per win is weighted by wins and a level
  // without wins adds nothing to it.
  const auto total = [&](std::size_t player) {
    Tally sum;
    for (const Result& result : results) sum += result.tallies[player];
    return sum;
  };
  PrintRates(title, [&](std::size_t player) { return total(player).WinPercent(); });
  fmt::print("{:7.1f}\n", total(USUAL_PLAYER).SetsPerWin());
}

void PrintLowest(std::string_view title, Results results) {
  PrintRates(title, [&](std::size_t player) {
    // No win rate is above 100, so the first level always replaces or equals this start.
    double lowest = 100;
    for (const Result& result : results) {
      lowest = std::min(lowest, result.tallies[player].WinPercent());
    }
    return lowest;
  });
  fmt::print("\n");
}

void PrintHeading(int eventId) {
  fmt::print("\n{:24}{:>21}{:>21}\n", fmt::format("event {}", eventId), "casual wins, %",
             "careful wins, %");
  fmt::print("{:24}", "");
  for (const Adventurer& player : PLAYERS) fmt::print("{:7}", player.controlType);
  fmt::print("   sets\n");
}

void PrintEvent(Results results) {
  for (const Result& result : results) {
    PrintTotal(fmt::format("{}  {}", result.level->Id, fmt::join(result.level->TargetCount, " ")),
               {&result, 1});
  }
  // 48 levels give quarters of 12, printed as 1-12 to 37-48. The number of levels must be a
  // multiple of four, as each step takes a full quarter, and no smaller than OPENING_LEVELS.
  const std::size_t length = results.size() / QUARTERS;
  for (std::size_t first = 0; first < results.size(); first += length) {
    PrintTotal(fmt::format("levels {}-{}", first + 1, first + length),
               results.subspan(first, length));
  }
  PrintTotal("all levels", results);
  PrintLowest("lowest of the first five", results.first(OPENING_LEVELS));
  PrintLowest("lowest of all", results);
}

}  // namespace

void ReportAdventure(const Table& table, const ReportOptions& options) {
  for (const Tab_Eventconfig& event : table.GetEventconfig()) {
    std::vector<Result> results;
    for (int number = 1; number <= event.LevelCounts; ++number) {
      results.push_back({table.GetEventlevelByID(LevelIdOf(event, number))});
    }
    // Each call writes only to its own Result, and the vector no longer grows, so the threads need
    // no lock. Every try seeds its thread's random sources anew, which keeps the figures
    // independent of the number of threads.
    ForEachInParallel(results, options.threads, [&](Result& result) {
      const BoardCells layout = CookedLayout(result.level->TemplateID);
      std::ranges::transform(PLAYERS, result.tallies.begin(), [&](Adventurer player) {
        return TryLevel(table, *result.level, layout, player, options.tries, options.seed);
      });
    });
    PrintHeading(event.Id);
    PrintEvent(results);
  }
}

}  // namespace kelvadra
