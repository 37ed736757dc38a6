#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/storage/record_json.h"

namespace Vostrel::Scripts {

// Where the game's time stood when a launch set it, so that the next launch on the same start of
// the device goes on from there by the time since that start, whatever the clock shows by then.
struct TimeMark {
  std::string boot;             // The device's start, by its id.
  std::int64_t sinceBoot = 0;   // Seconds since that start.
  std::int64_t time = 0;        // The game's time then.
  std::int64_t doubtFrom = -1;  // Since when the game's time is only a guess; -1 while it is sure.

  bool operator==(const TimeMark&) const = default;
};

constexpr auto FieldsOf(const TimeMark&) {
  return std::tuple{
      engine::Field{"boot", &TimeMark::boot}, engine::Field{"sinceBoot", &TimeMark::sinceBoot},
      engine::Field{"time", &TimeMark::time}, engine::Field{"doubtFrom", &TimeMark::doubtFrom}};
}

// What a launch sees.
struct TimeReading {
  std::int64_t clock = 0;
  std::string boot;
  std::int64_t sinceBoot = 0;
  std::int64_t newestStamp = 0;  // Of those that the game writes.
};

struct TimeVerdict {
  std::int64_t time = 0;        // The game's time from now on.
  std::int64_t doubtFrom = -1;  // As in TimeMark.
  // A guess that ends moves the stamps written under it, those from `movedFrom` on, forward by this
  // much: they were written when the game knew only that the time was no earlier.
  std::int64_t moveBy = 0;
  std::int64_t movedFrom = -1;

  bool operator==(const TimeVerdict&) const = default;
};

// What a launch makes of the clock. On the device's start that the mark was left on, the game's
// time goes on from it by the time since that start, and the clock is not asked. After a restart,
// or without a mark, a clock that has reached the newest stamp and lies within the game's era is
// believed; any other leaves the game's time just after the newest stamp, as a guess that lasts
// until a clock is believed again.
TimeVerdict JudgeTime(const TimeReading& now, const std::optional<TimeMark>& mark);

}  // namespace Vostrel::Scripts
