#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "player/player.h"

namespace kelvadra {

// What outlasts a launch. The game's managers live as long as their process, so each launch is a
// process of its own; its failed expectations, exceptions and sanitizer reports fail the test.
class Device {
 public:
  enum class Ending { Quit, Kill };

  DeviceFacts facts;
  LaunchSettings settings;
  WallTime wallClock = platform::HeadlessHost::START;  // Goes on from where a launch left it.
  Seconds sinceBoot{};               // So does this; facts.bootId names the start.
  std::chrono::seconds utcOffset{};  // Of the zone that the device is in.
  nlohmann::json standIns;           // Switches to change in the configuration.

  // `prepare` is the first launch's, as for Player.
  explicit Device(Action prepare = {}, nlohmann::json standIns = nlohmann::json::object());

  // Time goes by between launches, on both clocks. A device that knows its starts is given one.
  void Pass(std::chrono::seconds time) {
    wallClock += time;
    sinceBoot += time;
  }

  // The device starts anew, with its wall clock where it was.
  void Restart() {
    facts.bootId = "start " + std::to_string(++mStarts);
    sinceBoot = {};
  }

  // Launches the game and hands it to `play(Player&)`. Whatever that changes stays in its process,
  // but its result comes back, if JSON can hold it. A failed launch ends the test with an
  // exception.
  template <class Play>
  auto Run(const Play& play, Ending ending = Ending::Quit) {
    using Result = std::invoke_result_t<Play, Player&>;
    if constexpr (std::is_void_v<Result>) {
      RunApart([&](Player& player) { return play(player), nlohmann::json(); }, ending);
    } else {
      return RunApart(play, ending).template get<Result>();
    }
  }

 private:
  using Script = std::function<nlohmann::json(Player&)>;

  nlohmann::json RunApart(const Script& script, Ending ending);
  void RunHere(const Script& script, Ending ending) const;

  TempFolder mData, mReports;
  Action mPrepare;
  int mStarts = 0;
};

}  // namespace kelvadra
