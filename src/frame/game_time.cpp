#include "frame/game_time.h"

#include <algorithm>

#include "foundation/time_tool.h"
#include "frame/user_record_fields.h"

namespace Vostrel::Scripts {
namespace {

bool IsOfTheEra(std::int64_t stamp) {
  return stamp >= TimeTool::ERA_START && stamp <= LATEST_STAMP;
}

// The game writes no other; one that is damaged is forgotten, which costs only its knowledge.
bool IsSound(const TimeMark& mark) {
  return mark.sinceBoot >= 0 && IsOfTheEra(mark.time) &&
         (mark.doubtFrom == -1 || (IsOfTheEra(mark.doubtFrom) && mark.doubtFrom <= mark.time));
}

bool IsOnTheSameStart(const TimeReading& now, const TimeMark& mark) {
  return !now.boot.empty() && now.boot == mark.boot && now.sinceBoot >= mark.sinceBoot;
}

}  // namespace

TimeVerdict JudgeTime(const TimeReading& now, const std::optional<TimeMark>& stored) {
  const std::optional<TimeMark> mark = stored && IsSound(*stored) ? stored : std::nullopt;
  const bool isSameStart = mark && IsOnTheSameStart(now, *mark);
  const std::int64_t doubtFrom = mark ? mark->doubtFrom : -1;
  // No earlier than any stamp, so that no stamp of this launch falls behind one before it.
  std::int64_t known = std::max(now.newestStamp, TimeTool::ERA_START);
  if (mark) known = std::max(known, mark->time);
  if (isSameStart) known = std::max(known, mark->time + (now.sinceBoot - mark->sinceBoot));

  if (isSameStart && doubtFrom == -1) return {known};
  if (IsOfTheEra(now.clock) && now.clock >= known) {
    if (doubtFrom == -1) return {now.clock};
    return {now.clock, -1, now.clock - known, doubtFrom};
  }
  // A guess starts a second after the newest stamp, so that what is written under it is told
  // from what was there before.
  if (doubtFrom == -1) return {known + 1, known + 1};
  return {known, doubtFrom};
}

}  // namespace Vostrel::Scripts
