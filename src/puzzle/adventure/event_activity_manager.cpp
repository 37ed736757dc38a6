/*
 * Keeps the adventure's events turning and answers questions about the current one. The event id,
 * level and start time are stored in User(), and mInProgressEventId is a copy of that id which
 * Init and CheckInProgressEvent refresh. The other queries find the event's table row through the
 * copy, so they follow a change of the stored id only after such a refresh. Without a row each
 * falls back to a default. Medals come from the pool and are dressed by InitStyle.
 */
#include "puzzle/adventure/event_activity_manager.h"

#include "config/const_define.h"
#include "config/i18n.h"
#include "config/res.h"
#include "config/table_manager.h"
#include "foundation/time_tool.h"
#include "frame/game_facade.h"
#include "puzzle/adventure/advanture_medal.h"
#include "resources/pool_manager.h"

namespace Vostrel::Scripts::Game {
namespace {

constexpr int FIRST_EVENT = 1;
constexpr int DEFAULT_IMAGE = 4;
// Lies below the 1 that CheckInProgressEvent asks for, so an event with this start time cannot
// expire.
constexpr std::int64_t NOT_ENTERED = -1;

// The level starts over with the event. The start time is left to the caller.
void MoveToEvent(int id) {
  User().SetCurEventId(id);
  User().SetCurEventLevel(1);
}

std::string EventName(int id) {
  // A negative id, meaning no event yet, gets the first event's name.
  const Tab_Eventconfig* row = TableManager::GetEventconfigByID(id < 0 ? FIRST_EVENT : id);
  return row ? I18N::T(row->EventName) : "";
}

AdvantureMedal& PlaceMedal(const MedalInfo& style, Node& parent, bool hideDate) {
  auto& medal = PoolManager::Instance()->Take<AdvantureMedal>(Res::PREFAB_MEDAL);
  medal.GetNode().PlaceUnder(parent);
  // A pooled medal may still carry the scale of its last place.
  medal.GetNode().SetScale(1);
  medal.InitStyle(style.beltNum, style.bgNum, style.centerNum, style.date, hideDate);
  return medal;
}

}  // namespace

void EventActivityManager::Init() {
  Singleton::Init();
  User().CheckEventProgress();
  InitProgressEventId();
}

void EventActivityManager::InitProgressEventId() {
  if (!User().EventEnabled()) return;
  mInProgressEventId = User().CurEventId();
  if (mInProgressEventId < 0) MoveToEvent(FIRST_EVENT);
}

bool EventActivityManager::CheckInProgressEvent() {
  if (!User().EventEnabled()) return false;
  InitProgressEventId();
  // An event's clock starts only when the player first enters it.
  const bool hasExpired = mInProgressEventId >= 0 && User().EventStartTime() >= 1 &&
                          GetEventEndTimeStamp() < TimeTool::GetAgreedTimeStamp();
  if (hasExpired) {
    // Moves one event at a time, however long ago the old one ended. With 8 rows, 7 leads to 8 and
    // 8 leads back to 1.
    MoveToEvent(mInProgressEventId < GetMaxEventId() ? mInProgressEventId + 1 : FIRST_EVENT);
    User().SetEventStartTime(NOT_ENTERED);
  }
  // Read again, since a move here or in InitProgressEventId changes only the stored id.
  mInProgressEventId = User().CurEventId();
  return hasExpired;
}

std::int64_t EventActivityManager::GetEventEndTimeStamp() const {
  const Tab_Eventconfig* row = EventRow();
  // A start of 1000 and a KeepTime of 600 end at 1600, and the event counts as expired from 1601
  // on.
  return User().EventStartTime() + (row ? row->KeepTime : 0);
}

int EventActivityManager::GetMaxEventId() const {
  // The number of rows serves as the highest id, which holds while the ids run from 1 without
  // gaps.
  return static_cast<int>(std::ranges::distance(*TableManager::GetEventconfig()));
}

int EventActivityManager::GetInProgressEventLevelCount() const {
  const Tab_Eventconfig* row = EventRow();
  return row ? row->LevelCounts : -1;
}

std::span<const int> EventActivityManager::GetEventLevelSegs() const {
  const int levelCount = GetInProgressEventLevelCount();
  if (levelCount == 72) return ConstDefine::ADVANTURE_LEVEL_SEGS_72;
  if (levelCount == 120) return ConstDefine::ADVANTURE_LEVEL_SEGS_120;
  // Any other count lands here, the -1 of a missing row included.
  return ConstDefine::ADVANTURE_LEVEL_SEGS_48;
}

EventPosition EventActivityManager::GetPercentOfEvent() const {
  const std::span<const int> milestones = GetEventLevelSegs();
  const int last = static_cast<int>(milestones.size()) - 1;
  const int level = User().CurEventLevel();
  for (int segment = 0; segment < last; ++segment) {
    const int from = milestones[segment], to = milestones[segment + 1];
    // Between milestones 5 and 10, level 7 gives 0.4, and level 10 already opens the next segment
    // with 0. Two equal milestones never match, so the division cannot be by zero.
    if (from <= level && level < to)
      return {segment, static_cast<float>(level - from) / (to - from)};
  }
  // Reached at the last milestone and beyond, where the way counts as complete.
  return {last, 1};
}

int EventActivityManager::GetImageId() const {
  const Tab_Eventconfig* row = EventRow();
  return row ? row->ImageId : DEFAULT_IMAGE;
}

std::string EventActivityManager::GetCurrentEventName() const {
  return EventName(mInProgressEventId);
}

// The rotation wraps round, so the first event follows the last.
std::string EventActivityManager::GetLastEventName() const {
  return EventName(mInProgressEventId == FIRST_EVENT ? GetMaxEventId() : mInProgressEventId - 1);
}

std::span<const int> EventActivityManager::GetMedalStyle() const {
  const Tab_Eventconfig* row = EventRow();
  return row ? row->MedalStyle : std::span<const int>();
}

AdvantureMedal* EventActivityManager::BuildMedal(std::span<const int> style, NodeRef parent) {
  // Belt, background and centre are read by position, and further entries are ignored.
  if (style.size() < 3) return nullptr;
  return &PlaceMedal({style[0], style[1], style[2], ""}, *parent, true);
}

AdvantureMedal* EventActivityManager::BuildMedal(const MedalInfo& medal, NodeRef parent) {
  return &PlaceMedal(medal, *parent, false);
}

const Tab_Eventconfig* EventActivityManager::EventRow() const {
  return TableManager::GetEventconfigByID(mInProgressEventId);
}

}  // namespace Vostrel::Scripts::Game
