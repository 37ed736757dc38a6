/*
 * Refuses malformed combinations and generation rows, then searches the rows for board states that
 * none of them covers. The row checks come first, because the search reads both ends of a range
 * without looking at its size. Faults gather in the shared TableSource, and CheckGeneration
 * compares their number before and after the row checks to decide whether the search may run.
 * Ranges are half-open: the low end belongs to them, the high end does not.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "puzzle/generator/control_ids.h"
#include "tables/table_checks.h"

namespace kelvadra {
namespace {

constexpr std::array CLASSIC_TYPES{1, 2, 3, 4};
constexpr std::array ADVENTURE_TYPES{101, 102, 103};
constexpr int FALL_BACK_COMBINATION = 3;
constexpr int NO_LIMIT = -1;
constexpr int MAX_WEIGHT = 1'000'000;

// A full board clears itself, so no deal meets this fill.
constexpr int FULL = 100;

using Range = std::vector<int>;

bool IsRange(const Range& range) {
  return range.size() == 2 && range[0] >= 0 && range[0] < range[1];
}

// A high end of -1 leaves the range open, so {500, -1} passes here though IsRange refuses it. Fill
// rates are held to IsRange and so need a real end.
bool IsScoreRange(const Range& range) {
  return IsRange(range) || (range.size() == 2 && range[0] >= 0 && range[1] == NO_LIMIT);
}

// Expects a range that passed one of the checks above. {10, 20} holds 10 and 19 but not 20, while
// {10, -1} holds everything from 10 up.
bool Holds(const Range& range, int value) {
  return range[0] <= value && (value < range[1] || range[1] == NO_LIMIT);
}

void CheckIds(TableSource& source, const auto& row, const std::vector<int>& ids) {
  for (const int id : ids) {
    if (!source.Tables().GetBlockcombinationByID(id))
      source.Refuse(row, "there is no combination {}", id);
  }
}

void CheckIds(TableSource& source, const auto& row, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    // The ids of a text that parses go through the overload above, so an unknown id is refused in
    // the same words for both kinds of list.
    if (const auto ids = ParseCombinationString(text)) {
      CheckIds(source, row, *ids);
    } else {
      source.Refuse(row, "'{}' is not a list of ids such as 12,7,3", text);
    }
  }
}

// A deal draws one of a row's lists by their weights.
void CheckLists(TableSource& source, const auto& row, const std::vector<int>& weights,
                const auto&... lists) {
  (CheckIds(source, row, lists), ...);
  const std::array isEmpty{lists.empty()...};
  // The test for emptiness must stand first, since an empty list has no minimum or maximum. The
  // bound on the size keeps isEmpty[i] below inside its array. Fewer weights than lists are
  // accepted.
  if (weights.empty() || weights.size() > isEmpty.size() || std::ranges::min(weights) < 0 ||
      std::ranges::max(weights) == 0 || std::ranges::max(weights) > MAX_WEIGHT) {
    return source.Refuse(row, "needs up to {} weights from 0 to {}, not all of them 0",
                         isEmpty.size(), MAX_WEIGHT);
  }
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // A list of weight 0 may be empty: with an empty second list, the weights 5 0 pass and 5 1 are
    // refused.
    if (weights[i] > 0 && isEmpty[i])
      source.Refuse(row, "list {} has a weight but is empty", i + 1);
  }
}

// As this is no template, it wins over the overload below for its row type, whose fields have
// other names.
void CheckLists(TableSource& source, const Tab_Blockgenarrayconfig& row) {
  CheckLists(source, row, row.ArrayPower, row.CombinArray1, row.CombinArray2, row.CombinArray3);
}

void CheckLists(TableSource& source, const auto& row) {
  CheckLists(source, row, row.ConfigPower, row.CombinConfig1, row.CombinConfig2, row.CombinConfig3,
             row.CombinConfig4);
}

void CheckRows(TableSource& source, const auto& rows, const auto& types) {
  for (const auto& row : rows) {
    if (std::ranges::count(types, row.ControlType) == 0) {
      source.Refuse(row, "ControlType must be one of {}", fmt::join(types, ", "));
    }
    if (!IsRange(row.CurFillRateRange)) source.Refuse(row, "CurFillRateRange must be 'low high'");
    // Row types without BestScoreRange skip this block at compile time, so one CheckRows serves
    // all three tables.
    if constexpr (requires { row.BestScoreRange; }) {
      if (!IsScoreRange(row.BestScoreRange) || !IsScoreRange(row.CurScoreRange)) {
        source.Refuse(row, "a range of scores must be 'low high' or 'low -1'");
      }
    }
    CheckLists(source, row);
  }
}

void CheckCombinations(TableSource& source) {
  for (const Tab_Blockcombination& row : source.Tables().GetBlockcombination()) {
    if (IsValidTriple(row.Block1, row.Block2, row.Block3)) continue;
    source.Refuse(row, "{}/{}/{} holds a control ID that is unknown or out of place", row.Block1,
                  row.Block2, row.Block3);
  }
  if (!source.Tables().GetBlockcombinationByID(FALL_BACK_COMBINATION)) {
    source.RefuseTable(
        Tab_Blockcombination::TABLE_NAME,
        fmt::format("the fall-back combination {} is missing", FALL_BACK_COMBINATION));
  }
}

// The lowest fill that none of the matching rows holds.
std::optional<int> FindFillGap(const auto& rows, auto matches) {
  // Each step jumps to the end of a row that holds the current fill. That end is higher than the
  // fill, so the loop finishes. Rows of 0-40 and 40-100 lead from 0 to 40 to 100 and leave no gap;
  // with 50-100 as the second row, 40 is returned.
  for (int fill = 0; fill < FULL;) {
    const auto row = std::ranges::find_if(rows, [&](const auto& candidate) {
      return matches(candidate) && Holds(candidate.CurFillRateRange, fill);
    });
    if (row == rows.end()) return fill;
    fill = row->CurFillRateRange[1];
  }
  return std::nullopt;
}

// A gap can only begin at 0 or where some row's range ends.
std::set<int> GapStarts(const Rows<Tab_Blockgenarrayconfig>& rows,
                        Range Tab_Blockgenarrayconfig::*range) {
  std::set<int> starts{0};
  for (const auto& row : rows) starts.insert((row.*range)[1]);
  starts.erase(NO_LIMIT);
  return starts;
}

void CheckClassicCoverage(TableSource& source, int type) {
  using Row = Tab_Blockgenarrayconfig;
  const Rows<Row>& rows = source.Tables().GetBlockgenarrayconfig();
  // These few starts stand for all scores, as a rising score can lose its cover only where a range
  // ends. Ends of 1000 and -1 give the starts 0 and 1000.
  for (const int best : GapStarts(rows, &Row::BestScoreRange)) {
    for (const int score : GapStarts(rows, &Row::CurScoreRange)) {
      const std::optional<int> fill = FindFillGap(rows, [&](const Row& row) {
        return row.ControlType == type && Holds(row.BestScoreRange, best) &&
               Holds(row.CurScoreRange, score);
      });
      if (!fill) continue;
      // Leaves both loops, so a type gets one fault at most. It goes to the table because there is
      // no row to name.
      return source.RefuseTable(
          Row::TABLE_NAME, fmt::format("no row covers type {}, best score {}, score {}, fill {}",
                                       type, best, score, *fill));
    }
  }
}

// A filling value's gap is reported once, at the first level that would fall into it.
void CheckAdventureCoverage(TableSource& source, int type) {
  std::set<int> seen;
  for (const Tab_Eventlevel& level : source.Tables().GetEventlevel()) {
    for (const int filling : level.DiffParam) {
      if (!seen.insert(filling).second) continue;
      const std::optional<int> fill = FindFillGap(
          source.Tables().GetEventgenconfig(),
          [&](const auto& row) { return row.EventFilling == filling && row.ControlType == type; });
      if (!fill) continue;
      source.Refuse(level, "no row of eventgenconfig covers filling {}, type {}, fill {}", filling,
                    type, *fill);
    }
  }
}

}  // namespace

void CheckGeneration(TableSource& source) {
  const Table& table = source.Tables();
  CheckCombinations(source);

  // Counted after CheckCombinations, so a bad combination does not hold back the search for gaps,
  // while a fault in the rows does.
  const std::size_t earlierFaults = source.Faults().size();
  CheckRows(source, table.GetBlockgenarrayconfig(), CLASSIC_TYPES);
  CheckRows(source, table.GetBlockgenconfig(), CLASSIC_TYPES);
  CheckRows(source, table.GetEventgenconfig(), ADVENTURE_TYPES);

  // The search for gaps relies on well-formed ranges.
  if (source.Faults().size() > earlierFaults) return;
  for (const int type : CLASSIC_TYPES) CheckClassicCoverage(source, type);
  for (const int type : ADVENTURE_TYPES) CheckAdventureCoverage(source, type);
}

}  // namespace kelvadra
