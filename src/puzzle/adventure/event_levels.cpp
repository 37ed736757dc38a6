/*
 * Finds the current level's table row and reads its layout, target type and targets. LevelRow
 * builds an id from the event's row and the player's level, looks it up and logs a miss. Most
 * queries start from it and have their own answer for a missing row. Nothing is cached, so each
 * call sees the player's level as it is now.
 */
#include <numeric>

#include <fmt/core.h>

#include "config/table_manager.h"
#include "foundation/log_manager.h"
#include "frame/game_facade.h"
#include "puzzle/adventure/event_activity_manager.h"
#include "puzzle/adventure/targets.h"

namespace Vostrel::Scripts::Game {
namespace {

// Event 3 at level 25 has id 3025. Level numbers must stay below 1000, or they would run into the
// next event's ids.
constexpr int LEVEL_IDS_PER_EVENT = 1000;
// Stands in when the event has no row: event 1, level 1.
constexpr int FIRST_LEVEL_ID = 1001;

EventTargetType TargetTypeOf(const Tab_Eventlevel* row) {
  const EventTargetType type{row ? row->TargetType : 0};
  const bool isKnown = type == EventTargetType::Score || type == EventTargetType::Diamond;
  // A number in the table that is neither of the two counts as no target at all.
  return isKnown ? type : EventTargetType::None;
}

}  // namespace

int EventActivityManager::CombineEventLevelId() const {
  const Tab_Eventconfig* row = EventRow();
  return row ? row->EventID * LEVEL_IDS_PER_EVENT + User().CurEventLevel() : FIRST_LEVEL_ID;
}

std::optional<EventLevel> EventActivityManager::GetAdventureEventLevel() const {
  const Tab_Eventlevel* row = LevelRow();
  // A missing row still gives a value, a default EventLevel, so having a value does not prove that
  // the row exists.
  return row ? LevelParser::Instance().ParseLevelTemplate(row->TemplateID) : EventLevel{};
}

EventTargetType EventActivityManager::GetTargetType() const { return TargetTypeOf(LevelRow()); }

bool EventActivityManager::IsGemTargetLevel() const {
  // Looks the row up directly, so a missing one is not logged here.
  return TargetTypeOf(TableManager::GetEventlevelByID(CombineEventLevelId())) ==
         EventTargetType::Diamond;
}

int EventActivityManager::GetTargetsTotalCount() const {
  const Tab_Eventlevel* row = LevelRow();
  const EventTargetType type = TargetTypeOf(row);
  if (type == EventTargetType::None || row->TargetCount.empty()) return 1;
  if (type == EventTargetType::Score) return row->TargetCount.front();
  // Gem counts add up, so 10, 15 and 5 make 30, while a score level uses only its first count.
  return std::accumulate(row->TargetCount.begin(), row->TargetCount.end(), 0);
}

std::vector<TargetInfo> EventActivityManager::GetTargets() const {
  const Tab_Eventlevel* row = LevelRow();
  return row ? TargetsOf(*row) : std::vector<TargetInfo>();
}

std::vector<TargetInfo> EventActivityManager::TargetsOf(const Tab_Eventlevel& row) {
  const EventTargetType type = TargetTypeOf(&row);
  const bool isScore = type == EventTargetType::Score;
  // A score row needs one count and its Target is not read. Otherwise every target needs a count,
  // and surplus counts are ignored.
  const std::size_t count = isScore ? 1 : row.Target.size();
  if (type == EventTargetType::None || row.TargetCount.size() < count) return {};

  std::vector<TargetInfo> targets;
  for (std::size_t i = 0; i < count; ++i) {
    // One count of zero or less voids the whole list, not just its own target.
    if (row.TargetCount[i] <= 0) return {};
    targets.push_back({isScore ? GridType::None : GridType{row.Target[i]}, row.TargetCount[i]});
  }
  // The finished list must also read as the same kind, score or not, that the row's type states.
  if (!AreTargetsWellFormed(targets) || IsScoreTarget(targets) != isScore) return {};
  return targets;
}

bool EventActivityManager::IsLevelPlayable() const {
  // The targets come first: without any, the layout is not parsed, and a missing row is caught
  // here.
  return !GetTargets().empty() && GetAdventureEventLevel();
}

std::span<const int> EventActivityManager::GetSimpleNum() const {
  const Tab_Eventlevel* row = LevelRow();
  return row ? row->SimpleNum : std::span<const int>();
}

const Tab_Eventlevel* EventActivityManager::LevelRow() const {
  const int id = CombineEventLevelId();
  const Tab_Eventlevel* row = TableManager::GetEventlevelByID(id);
  if (!row) LogManager::LogError(fmt::format("读取活动配置表错误: id: {0}", id));
  return row;
}

}  // namespace Vostrel::Scripts::Game
