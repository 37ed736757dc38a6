#include "level_maker/calibration.h"

#include <algorithm>
#include <cmath>

#include "bot/adventure_game.h"

namespace kelvadra {
namespace {

// Far from the seeds of the bot's report, which would otherwise only repeat the calibration's luck.
constexpr int FIRST_SEED = 1'000'000;

// What a set of pieces earns on average.
constexpr double POINTS_PER_SET = 30;
constexpr double GEMS_PER_SET = 2;

// A level opens gently while its picture is cleared, presses in the middle and eases at the end.
constexpr std::array STRETCH_ENDS{25, 80};

struct Setting {
  std::array<int, STRETCH_ENDS.size() + 1> fillings;
  double length;  // As a share of the planned one.
};

// From the easiest to the hardest.
constexpr Setting SETTINGS[] = {
    {{1, 1, 1}, 0.6}, {{1, 1, 1}, 0.8}, {{1, 1, 1}, 1},   {{1, 2, 1}, 1},   {{1, 2, 2}, 1},
    {{1, 3, 1}, 1},   {{1, 3, 2}, 1},   {{2, 3, 2}, 1},   {{2, 3, 3}, 1},   {{2, 4, 2}, 1},
    {{2, 4, 3}, 1},   {{2, 4, 4}, 1},   {{3, 4, 4}, 1.1}, {{3, 5, 4}, 1.1}, {{4, 5, 5}, 1.2},
};

int RoundedTo(int step, double value) { return step * std::max(1l, std::lround(value / step)); }

// Every kind asks for an equal share, and for half of its gems on the board besides.
std::vector<int> TargetCounts(const Composition& composition, double sets) {
  if (composition.gems.empty()) return {RoundedTo(sets < 10 ? 10 : 25, sets * POINTS_PER_SET)};
  std::vector<int> counts;
  for (const GridType gem : composition.gems) {
    const int onBoard =
        CellsWhere(composition.board, [&](GridType type) { return type == gem; }).Count();
    // A level lasts until its unluckiest kind is complete, so more kinds ask for fewer gems.
    const double share = sets * GEMS_PER_SET / std::pow(composition.gems.size(), 1.15);
    counts.push_back(std::max(onBoard, RoundedTo(1, share + onBoard / 2.0)));
  }
  return counts;
}

Tab_Eventlevel RowOf(const LevelPlan& plan, const Composition& composition,
                     const Setting& setting) {
  const auto type = composition.gems.empty() ? EventTargetType::Score : EventTargetType::Diamond;
  Tab_Eventlevel row{.Id = plan.id,
                     .TemplateID = plan.id,
                     .TargetType = static_cast<int>(type),
                     .TargetCount = TargetCounts(composition, plan.sets * setting.length),
                     .DiffParam{setting.fillings.begin(), setting.fillings.end()},
                     .TargetPercent{STRETCH_ENDS.begin(), STRETCH_ENDS.end()},
                     // Help comes later on a level that is meant to take a few tries.
                     .SimpleNum = plan.isHard ? std::vector{3, 5} : std::vector{2, 3}};
  for (const GridType gem : composition.gems) row.Target.push_back(static_cast<int>(gem));
  return row;
}

}  // namespace

Calibration Calibrate(Table table, const LevelPlan& plan, const Composition& composition,
                      int tries) {
  std::map<double, Calibration> byMiss;
  const auto isTooEasy = [&](const Setting& setting) {
    const Tab_Eventlevel row = RowOf(plan, composition, setting);
    table.EventlevelById.Set(row);
    const double wins = TryLevel(table, row, composition.board, {}, tries, FIRST_SEED).WinPercent();
    byMiss.emplace(std::abs(wins - plan.winPercent), Calibration{row, wins});
    return wins > plan.winPercent;
  };
  // The halving ends between the two settings nearest to the plan, having tried both.
  for (std::span<const Setting> open = SETTINGS; !open.empty();) {
    const std::size_t middle = open.size() / 2;
    open = isTooEasy(open[middle]) ? open.subspan(middle + 1) : open.first(middle);
  }
  return byMiss.begin()->second;
}

}  // namespace kelvadra
