#pragma once

#include "foundation/time_tool.h"
#include "frame/game_facade.h"

namespace Vostrel::Scripts {

// Up to exactly seven days after the player's first launch.
inline bool IsInFirstWeek() {
  return TimeTool::GetAgreedTimeStamp() - User().RegTimeStamp() <= 7 * TimeTool::SEC_PER_DAY;
}

}  // namespace Vostrel::Scripts
