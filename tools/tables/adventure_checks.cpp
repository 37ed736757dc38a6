/*
 * Checks the tables of events and their levels and reports what is wrong through
 * TableSource::Refuse, going on after a fault so that one run can show many. CheckAdventure takes
 * all events first and gathers the level ids they use, then goes through the levels and compares
 * them with that set. Rules that depend on each other are chained so that the later one is tried
 * when the earlier one holds; the others are tested independently.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include "config/const_define.h"
#include "tables/layout_file.h"
#include "tables/table_checks.h"

namespace kelvadra {
namespace {

// The map has milestones for these lengths alone.
constexpr std::array LEVEL_COUNTS{ConstDefine::ADVANTURE_LEVEL_SEGS_48.back(),
                                  ConstDefine::ADVANTURE_LEVEL_SEGS_72.back(),
                                  ConstDefine::ADVANTURE_LEVEL_SEGS_120.back()};
constexpr std::size_t MAX_GEM_TARGETS = ConstDefine::GAP_OF_TARGETS.size() - 1;
constexpr int MAX_EVENT_ID = 1'000'000;

void CheckEvent(TableSource& source, const Tab_Eventconfig& event) {
  const Table& table = source.Tables();
  // With distinct Ids, staying within the number of events is the same as having no gap: if one of
  // four events has Id 5, a number from 1 to 4 is missing.
  if (event.Id < 1 || event.Id > std::ssize(table.GetEventconfig())) {
    source.Refuse(event, "the Ids must run from 1 to {} without a gap",
                  table.GetEventconfig().size());
  }
  if (event.KeepTime < 1) source.Refuse(event, "KeepTime must be above 0");
  if (event.ImageId < 1) source.Refuse(event, "ImageId must be above 0");
  if (event.MedalStyle.size() != 3) source.Refuse(event, "MedalStyle must hold three numbers");
  if (!table.GetI18nByID(event.EventName))
    source.Refuse(event, "there is no text '{}'", event.EventName);
}

// Adds the ids of the event's levels to `played`.
void CheckLevelsOf(TableSource& source, const Tab_Eventconfig& event, std::set<int>& played) {
  // Returns at once, because the loop below runs as far as LevelCounts says.
  if (std::ranges::count(LEVEL_COUNTS, event.LevelCounts) == 0) {
    return source.Refuse(event, "LevelCounts must be one of {}", fmt::join(LEVEL_COUNTS, ", "));
  }
  // Checked before LevelIdOf builds any level id from this number.
  if (event.EventID < 1 || event.EventID > MAX_EVENT_ID) {
    return source.Refuse(event, "EventID must be from 1 to {}", MAX_EVENT_ID);
  }
  for (int level = 1; level <= event.LevelCounts; ++level) {
    const int id = LevelIdOf(event, level);
    played.insert(id);
    if (!source.Tables().GetEventlevelByID(id)) source.Refuse(event, "there is no level {}", id);
  }
}

void CheckGemTargets(TableSource& source, const Tab_Eventlevel& level) {
  // The set drops duplicates, so a Target of "3 3" leaves one kind for two entries and fails the
  // comparison of sizes below.
  const std::set<int> kinds(level.Target.begin(), level.Target.end());
  // Also true for an empty set, which is why emptiness is tested separately.
  const bool areGems = std::ranges::all_of(kinds, [](int kind) { return IsGem(GridType{kind}); });
  if (!areGems || kinds.empty() || kinds.size() > MAX_GEM_TARGETS ||
      kinds.size() != level.Target.size()) {
    source.Refuse(level, "Target must hold 1 to {} different gems", MAX_GEM_TARGETS);
  } else if (level.TargetCount.size() != level.Target.size()) {
    source.Refuse(level, "TargetCount must hold one number for each gem");
  }
}

void CheckTargets(TableSource& source, const Tab_Eventlevel& level) {
  const EventTargetType type{level.TargetType};
  if (type == EventTargetType::Diamond) {
    CheckGemTargets(source, level);
  } else if (type != EventTargetType::Score) {
    source.Refuse(level, "TargetType must be 1 (score) or 2 (gems)");
  } else if (level.TargetCount.size() != 1) {
    source.Refuse(level, "TargetCount must hold one score");
  }
  // Applies to both types, and also after a fault above, so a level can be reported twice. An
  // empty list passes here, having been refused by its size.
  if (std::ranges::any_of(level.TargetCount, [](int count) { return count < 1; })) {
    source.Refuse(level, "every TargetCount must be above 0");
  }
}

void CheckDifficulty(TableSource& source, const Tab_Eventlevel& level) {
  const std::vector<int>& steps = level.TargetPercent;
  // Looks for a neighbour that is not greater than the one before, so "20 50 50" is refused too.
  // Once the values rise, the first and the last bound all the others.
  if (steps.empty() || steps.front() < 0 || steps.back() > 100 ||
      std::ranges::adjacent_find(steps, std::greater_equal{}) != steps.end()) {
    source.Refuse(level, "TargetPercent must hold rising values from 0 to 100");
  } else if (level.DiffParam.size() != steps.size() + 1) {
    source.Refuse(level, "DiffParam must hold one value more than TargetPercent");
  }
  const std::vector<int>& losses = level.SimpleNum;
  // Equal numbers are allowed, so "3 3" passes.
  if (!losses.empty() && (losses.size() != 2 || losses[0] > losses[1])) {
    source.Refuse(level, "SimpleNum must be 'low high' or empty");
  }
}

}  // namespace

void CheckAdventure(TableSource& source) {
  // The source may already hold faults of other checks, so just those added from here on count
  // against the events.
  const std::size_t earlierFaults = source.Faults().size();
  if (source.Tables().GetEventconfig().empty()) {
    source.RefuseTable(Tab_Eventconfig::TABLE_NAME, "there is no event");
  }
  std::set<int> played;
  // Must be finished before the levels are looked at. An event refused early adds no ids, which
  // leaves the set incomplete.
  for (const Tab_Eventconfig& event : source.Tables().GetEventconfig()) {
    CheckEvent(source, event);
    CheckLevelsOf(source, event, played);
  }
  // One bad event must not be reported again by each of its levels.
  const bool areEventsSound = source.Faults().size() == earlierFaults;
  for (const Tab_Eventlevel& level : source.Tables().GetEventlevel()) {
    if (areEventsSound && !played.contains(level.Id))
      source.Refuse(level, "no event has this level");
    CheckTargets(source, level);
    CheckDifficulty(source, level);
  }
}

}  // namespace kelvadra
