/*
 * Times two pieces of work: computing the status list of a board, by the plain rules and by the
 * masks, and dealing a tray in the course of whole games. The status benchmarks share one loop
 * over boards prepared beforehand. The deal benchmarks share TimeDeals, which plays a game tray by
 * tray and starts the next when one ends; they differ only in how a game is begun.
 */
#include <benchmark/benchmark.h>

#include "bot/adventure_game.h"
#include "bot/survey.h"
#include "probes.h"
#include "rules/boards.h"
#include "rules/plain_rules.h"

namespace kelvadra {
namespace {

constexpr int DEALS = 100'000;

// The boards are converted before the loop starts, so each side is timed on its own matrix type
// without the cost of the conversion. The index wraps, so the loop may run longer than there are
// boards.
void TimeStatusLists(benchmark::State& state, auto convert, auto statusOf) {
  std::vector<decltype(convert(GridMatrix()))> matrices;
  for (const BoardCells& board : BoardsFromPlay(2000)) matrices.push_back(convert(Occupied(board)));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(statusOf(matrices[next++ % matrices.size()], shapePower));
  }
}

void StatusListPlain(benchmark::State& state) {
  TimeStatusLists(state, plain::ToMatrix, plain::AllStatus);
}

void StatusListMasks(benchmark::State& state) {
  TimeStatusLists(
      state, [](GridMatrix matrix) { return matrix; }, BlockGenerator::CalAllShapeStatus);
}

// Players of every type and standing take turns, and every tenth is careful enough to reach the
// rows for high scores.
PlayerProfile ProfileOf(int game) {
  constexpr std::array BEST_SCORES{0, 1200, 3000, 10'000};
  // Game 20, for example, is careful, of type 3, with a best score of 3000, which games 20 to 29
  // share.
  return {game % 10 == 0 ? Skill::Careful : Skill::Casual, 1 + game % 3,
          BEST_SCORES[game / 10 % BEST_SCORES.size()]};
}

// `begin` starts the game of a given number.
template <class Game>
void TimeDeals(benchmark::State& state, auto begin) {
  std::vector<double> times;
  std::optional<Game> game;
  int games = 0;
  for (auto _ : state) {
    // Playing the tray stays outside the measured span, so only Deal counts. The first pass finds
    // no game and begins number 1.
    if (!game || !game->PlayTray()) begin(game, ++games);
    const Microseconds start = ThreadTime();
    benchmark::DoNotOptimize(game->Deal());
    const Microseconds time = ThreadTime() - start;
    state.SetIterationTime(Seconds(time).count());
    times.push_back(time.count());
  }
  state.counters["median_us"] = Percentile(times, 50);
  state.counters["p99_us"] = Percentile(times, 99);
  state.counters["worst_us"] = Percentile(times, 100);
}

void ClassicDeal(benchmark::State& state) {
  TimeDeals<ClassicGame>(state, [](auto& game, int number) {
    game.emplace(CookedTable(), ProfileOf(number), number);
  });
}

// Goes round all the levels, under another difficulty type each time.
void AdventureDeal(benchmark::State& state) {
  const Rows<Tab_Eventlevel>& levels = CookedTable().GetEventlevel();
  TimeDeals<AdventureGame>(state, [&](auto& game, int number) {
    const int count = std::ssize(levels);
    const Tab_Eventlevel& level = *std::next(levels.begin(), number % count);
    // The type moves on after a full round: with 50 levels, game 49 has type 101 and game 50
    // starts again at the first level with type 102.
    const Adventurer player{ProfileOf(number).skill, 101 + number / count % 3};
    game.emplace(CookedTable(), level, CookedLayout(level.TemplateID), player, number);
  });
}

BENCHMARK(StatusListPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(StatusListMasks)->Unit(benchmark::kMicrosecond);
// The fixed count gives the percentiles the same number of samples in both benchmarks.
BENCHMARK(ClassicDeal)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(DEALS);
BENCHMARK(AdventureDeal)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(DEALS);

}  // namespace
}  // namespace kelvadra
