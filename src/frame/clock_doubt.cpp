#include "frame/clock_doubt.h"

#include "foundation/time_tool.h"

namespace Vostrel::Scripts {
namespace {

// As a doubt is left by an earlier launch: since then the clock has not gone back, and the game's
// time has not fallen behind the stamps. The newest stamp can only have grown since the doubt
// began.
bool GoesOn(const ClockDoubt& doubt, std::int64_t clock, std::int64_t newestStamp) {
  return doubt.since >= 0 && doubt.since <= clock && doubt.lag >= newestStamp - clock &&
         doubt.lag <= newestStamp - doubt.since;
}

}  // namespace

ClockVerdict JudgeClock(std::int64_t clock, std::int64_t newestStamp,
                        const std::optional<ClockDoubt>& doubt) {
  if (clock >= newestStamp) return {};
  if (!doubt || !GoesOn(*doubt, clock, newestStamp)) {
    return {ClockDoubt{clock, newestStamp - clock}};
  }
  if (doubt->since <= clock - TimeTool::SEC_PER_DAY) return {std::nullopt, doubt->lag};
  return {doubt};
}

}  // namespace Vostrel::Scripts
