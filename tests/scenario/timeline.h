#pragma once

#include <optional>

#include "player/device.h"

namespace kelvadra {

// A device whose clock may be wrong, beside the real time, which moves with the time since the
// device started.
class Timeline {
 public:
  explicit Timeline(Action prepare) : mDevice(std::move(prepare)) { mDevice.Restart(); }

  WallTime Right() const { return mRight; }
  void Wait(std::chrono::seconds time) {
    mRight += time;
    mDevice.sinceBoot += time;
  }
  void Restart() { mDevice.Restart(); }

  // Launches the game with the clock at `clock`, or right.
  template <class Play>
  auto Launch(const Play& play, std::optional<WallTime> clock = {}) {
    mDevice.wallClock = clock.value_or(mRight);
    const Seconds before = mDevice.sinceBoot;
    auto result = mDevice.Run(play);
    mRight += std::chrono::round<WallTime::duration>(mDevice.sinceBoot - before);
    return result;
  }

 private:
  Device mDevice;
  WallTime mRight = platform::HeadlessHost::START;
};

}  // namespace kelvadra
