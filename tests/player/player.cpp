/*
 * Launches the game in stages and lets its time pass. The waits all go through Step, which either
 * closes a card or advances the host's clock and runs one frame.
 */
#include "player/player.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace kelvadra {

Player::Player(const Action& prepare, DeviceFacts facts, const LaunchSettings& settings,
               WallTime wallClock, std::chrono::seconds utcOffset, Seconds sinceBoot)
    : TestGame(Until::Launched, std::move(facts), settings) {
  // The clocks are set before the user data loads, so that whatever loads or prepares it already
  // sees the device's time.
  host.SetWallClock(wallClock);
  host.SetSinceBoot(sinceBoot);
  host.SetUtcOffset(utcOffset);
  RunUntil(Until::UserDataLoaded);
  if (prepare) prepare();
  RunUntil(Until::MainScene);
}

void Player::Wait(Seconds time) {
  // Sums of floating-point steps may fall just short of the end, and a remainder this small is not
  // worth another frame.
  constexpr Seconds ROUNDING{1e-6};
  const Seconds end = host.Now() + time;
  while (end - host.Now() > ROUNDING) Step(end - host.Now());
}

void Player::WaitUntil(const Condition& holds, std::string_view what, Seconds patience) {
  const Seconds end = host.Now() + patience;
  while (!holds()) {
    if (host.Now() >= end) GiveUp(fmt::format("waited in vain for {}", what));
    Step(1s);
  }
}

void Player::WaitFor(std::string_view window) {
  WaitUntil([&] { return IsOpen(window); }, window);
}

void Player::StayAway(Seconds time) {
  Pause();
  host.AdvanceClock(time);
  Resume();
}

void Player::Step(Seconds longest) {
  if (closesCards && CloseCard()) return;
  // With a longest step of 1 s, a rest time of 0 gives one frame length, 5 s gives 1 s, and no
  // rest time at all gives the full 1 s.
  host.AdvanceClock(std::min(std::max(loop.RestTime().value_or(longest), frameLength), longest));
  runFrame();
}

void Player::GiveUp(std::string_view what) const {
  throw std::runtime_error(fmt::format("the player {}; open: {}; on the screen: {}", what,
                                       fmt::join(OpenWindows(), ", "), fmt::join(Texts(), " | ")));
}

}  // namespace kelvadra
