#pragma once

#include <cstdint>
#include <optional>

#include "engine/storage/record_json.h"

namespace Vostrel::Scripts {

// A clock that a launch found behind the newest stamp that the game had stored. Either the clock is
// wrong now, or it was wrong, ahead, when that stamp was written; only time tells which.
struct ClockDoubt {
  std::int64_t since = 0;  // The clock at the launch that found it behind.
  std::int64_t lag = 0;    // How far the game's time runs ahead of the clock meanwhile.

  bool operator==(const ClockDoubt&) const = default;
};

constexpr auto FieldsOf(const ClockDoubt&) {
  return std::tuple{engine::Field{"since", &ClockDoubt::since},
                    engine::Field{"lag", &ClockDoubt::lag}};
}

struct ClockVerdict {
  std::optional<ClockDoubt> doubt;
  std::int64_t takeBack = 0;  // How far the stamps beyond the clock move back, which is then right.
};

// What a launch makes of its clock, from the newest stamp and the doubt that earlier launches left.
// A clock that has caught up with the stamps is right. One that is behind them rewrites nothing:
// the game's time goes on from the newest stamp at the clock's pace, so that a clock set back costs
// no time. Only a clock that has held for a day without going back is taken for right, and the
// stamps beyond it were written by a clock that was ahead.
ClockVerdict JudgeClock(std::int64_t clock, std::int64_t newestStamp,
                        const std::optional<ClockDoubt>& doubt);

}  // namespace Vostrel::Scripts
