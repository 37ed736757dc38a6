#pragma once

#include <thread>

#include "engine/core/basics.h"

namespace platform {

// Catches SIGINT, SIGTERM and SIGHUP for as long as it lives: a closed terminal ends the game as
// the other two do, with the board saved. SDL's own handler only sets a flag, which a loop that is
// just falling asleep would not see. SIGPIPE and SIGXFSZ are ignored from then on: a log into a
// pipe that nobody reads any more, or a save larger than the system allows, is a failed write, not
// an end.
class QuitSignals {
 public:
  QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  ~QuitSignals();

  // A thread that calls the action for each signal, including those that came before it.
  std::jthread Forward(engine::Action onSignal) const;
};

}  // namespace platform
